#include "bike/ControlKeys.h"
#include "bike/ControlsLayout.h"
#include "bike/IngameButtonEffect.h"
#include "bike/JoyStickTest.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "game/art/RaceHud.h"
#include "scenes/race/GameScene.h"

namespace scenes {

void registerRaceTemplates() {
    auto& e = eng::engine();
    e.resources().registerTemplate("UICamera(Controls)", [&e](eng::SceneObject& root) {
        auto* rig = art::buildControlsRig(e.world(), &root, "ControlsCamera");
        // Every shape: the buttons keep their design distances from the corners they belong to, and on
        // a window narrower than 16:9 the view keeps the design width, so the four fit and stay apart.
        auto* cam = rig->get<eng::Camera>();
        cam->keepWidthBelowAspect = 16.0f / 9.0f;
        auto* layout = rig->add<ControlsLayout>();
        layout->controlsCamera = cam;
        const float halfWidth = cam->orthographicSize * cam->keepWidthBelowAspect;
        for (size_t i = 0; i < rig->childCount(); ++i) {
            auto* button = rig->child(i);
            const glm::vec3 at = button->localPosition();
            layout->places.push_back(
                {button->name, at.x < 0 ? -(halfWidth + at.x) : halfWidth - at.x, cam->orthographicSize + at.y});
        }
        for (size_t i = 0; i < rig->childCount(); ++i) {
            auto* button = rig->child(i);
            auto* c = button->add<eng::BoxCollider3D>();
            c->size = {2.6f, 2.6f, 1.0f};
            // The pedals grow while held; the lean buttons are pushed in.
            if (button->name == "ForwardInput" || button->name == "BackwardInput")
                button->add<JoyStickTest>();
            else
                button->add<IngameButtonEffect>();
        }
        // Desktop keys press the same buttons, with the same feedback.
        rig->add<ControlKeys>();
    });
}

}  // namespace scenes
