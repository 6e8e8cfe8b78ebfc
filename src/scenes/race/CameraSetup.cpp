#include "bike/SmoothFollow.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "game/art/Effects.h"
#include "race/GameManager.h"
#include "race/NamePlateLayout.h"
#include "scenes/race/RaceBuild.h"

namespace scenes::race {

void buildRaceCamera(RaceBuild& b) {
    auto& w = b.world;
    // The race camera rides on the follower, behind and above the bike, looking along +z.
    auto* rig = w.create("CameraRig");
    rig->setPosition({0, 5, -5});
    rig->add<SmoothFollow>();
    auto* camObj = w.create("Main Camera", rig);
    camObj->tag = "MainCamera";
    camObj->setLocalPosition({3.0f, -3.2f, -4.0f});
    auto* cam = camObj->add<eng::Camera>();
    cam->fieldOfView = 60;
    // A window narrower than 16:9 sees as much of the track ahead as a 16:9 one, with more sky and ground.
    cam->keepWidthBelowAspect = 16.0f / 9.0f;
    cam->farClip = 400;
    // After the follower has moved the camera, so the plates are laid out in the picture it takes.
    rig->add<NamePlateLayout>()->raceCamera = cam;
    b.gm.snowParticleEffect = art::buildSnowfall(*rig, {6, 2}, {22, 1});
    b.gm.snowParticleEffect->setActive(false);
}

}  // namespace scenes::race
