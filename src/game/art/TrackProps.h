#pragma once
// Props of the track: the start gate of a lane and the finish arch.
#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"

namespace art {

/// A start gate standing on the ground at the object's origin. Its first child "GateArm" is the drop
/// gate, hinged at its bottom: its local z rotation going from 0 to -85 degrees opens it (the start
/// animation keys this). Returns the gate's root, named "StartStand".
eng::SceneObject* buildStartGate(eng::SceneObject& parent, glm::vec2 at, float z = 0.0f);
/// The finish arch over the track at x, standing behind the racers (z), with a chequered banner.
eng::SceneObject* buildFinishArch(eng::SceneObject& parent, glm::vec2 at, float z = 13.5f);

}  // namespace art
