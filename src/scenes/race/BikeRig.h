#pragma once
// Builds one bike as the race drives it: the chassis body with its collider and centre-of-mass marker,
// two wheel bodies on two wheel joints, the visuals and rider of the art, the crash dummy, the dirt
// spray, the terrain-probe pivot, the two hazard sensors, the name plate and the pop-up marker.
#include <string>

#include "engine/core/Sprite.h"
#include "race/BikeData.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace scenes {

/// Bikes are on this layer: ground probes do not see them and they do not collide with each other.
constexpr int kBikeLayer = 2;

struct BikeRigSpec {
    std::string name;
    int look = 0;  // which of the ten bikes it looks like
    BikeData data;
    bool player = true;
    int difficulty = 0;
    eng::SpriteRef icon;  // the marker's and the racer's icon (the set is painted once per scene)
    /// Angular damping of the chassis and of each wheel; below 0 the physics default stays.
    float chassisDamping = -1;
    float wheelDamping = -1;
    /// A computer rider's pace in the four- and six-rider fields.
    float fieldPace = 1;
};

/// Builds the rig under `parent` (or as a root) with its wheels on the ground line at height `groundY`
/// below x = 0 of the rig. Returns the root, which carries the bike's behaviours.
eng::SceneObject* buildBikeRig(eng::World& w, eng::SceneObject* parent, const BikeRigSpec& spec, float groundY);

}  // namespace scenes
