#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/art/Effects.h"
#include "game/art/TrackProps.h"
#include "race/GameManager.h"
#include "scenes/race/BikeRig.h"
#include "scenes/race/RaceAnimations.h"
#include "scenes/race/RaceBuild.h"

namespace scenes::race {

namespace {
constexpr float kGateX = 1.35f;  // the drop gate stands just ahead of the front wheels
}

void buildGrid(RaceBuild& b) {
    auto& w = b.world;
    auto& gm = b.gm;
    const auto& icons = b.icons;
    const auto& catalog = b.catalog;
    // The ten player bikes in garage order, and the computer riders' templates.
    auto* bikes = w.create("PlayerBikes");
    for (size_t i = 0; i < catalog.bikes.size(); ++i) {
        BikeRigSpec spec{
            "PlayerBike" + std::to_string(i), int(i), catalog.bikes[i], true, 0, icons[i % icons.size()], -1,
            catalog.bikes[i].wheelDamping};
        auto* bike = buildBikeRig(w, bikes, spec, 0.0f);
        bike->setActive(false);
        gm.playerBikes.push_back(bike);
    }
    auto* templates = w.create("RiderTemplates");
    for (size_t k = 0; k < catalog.riders.size(); ++k) {
        const auto& r = catalog.riders[k];
        BikeData machine = catalog.bikes[size_t(r.bike)];
        machine.chassisMass *= r.massScale;
        machine.wheelMass *= r.massScale;
        BikeRigSpec spec{"AiBike" + std::to_string(k), r.bike,         machine,        false, r.difficulty,
                         icons[k % icons.size()],      r.pitchDamping, r.wheelDamping, r.pace};
        gm.aiBikes.push_back(buildBikeRig(w, templates, spec, 0.0f));
    }
    gm.fireEffect = art::buildExplosion(*templates, {0, 0});
    templates->setActive(false);

    gm.startStand = art::buildStartGate(*w.create("StartStands"), {kGateX, 0.0f}, 0.0f);
    // The gate drops when the countdown says "GO"; the grid's copies carry the same machine.
    auto* gateArm = gm.startStand->child(0)->add<eng::Animator>();
    gateArm->controller = gateController();
    gateArm->setEnabled(false);
}

}  // namespace scenes::race
