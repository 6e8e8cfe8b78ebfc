#include <algorithm>

#include "engine/core/World.h"
#include "game/art/Bikes.h"
#include "race/GhostRider.h"
#include "scenes/race/RaceBuild.h"

namespace scenes::race {

GhostRider* buildGhost(RaceBuild& b) {
    auto* rider = b.world.create("GhostRider")->add<GhostRider>();
    // The figure is the garage bike's own art, without body, colliders or sounds: the rider only
    // moves it.
    rider->buildFigure = [](eng::World& w, int look) {
        GhostFigure f;
        f.root = w.create("GhostBike");
        const art::BikeParts parts = art::buildBike(*f.root, std::clamp(look, 0, art::kBikeCount - 1));
        f.frontWheel = parts.frontWheel;
        f.rearWheel = parts.rearWheel;
        f.fork = parts.frontSuspension;
        f.swingArm = parts.swingArm;
        return f;
    };
    return rider;
}

}  // namespace scenes::race
