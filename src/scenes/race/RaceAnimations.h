#pragma once
// The animation state machines of the race: the rider's poses and stunts, and the drop of a start
// gate's arm.
#include "engine/anim/AnimatorController.h"
#include "game/art/Rider.h"

namespace scenes {

/// Stunt clips are between these lengths (seconds of game time).
constexpr float kShortestStunt = 0.6f, kLongestStunt = 1.2f;
/// How many stunt animations there are ("Stunt1" .. "Stunt8").
constexpr int kStuntCount = 8;

/// The rider's state machine for an animator on `root` (an ancestor of `rider`): the idle pose (state
/// "SittingIdle", the default), the poses "LeanBackward", "LeanForward" and "HalfIdle", and the eight
/// stunts "Stunt1".."Stunt8", each reached by the trigger of the same name from any state. Every stunt
/// ends on the seated pose with an event that calls `StuntEnd`. The poses are built from the rider's
/// current bone rotations, which must be the seated pose when this is called.
eng::AnimatorControllerRef riderController(const art::RiderParts& rider, const eng::SceneObject& root);

/// The start gate's machine for an animator on the gate's "GateArm": one state that turns the arm
/// from 0 to -85 degrees about z in half a second and holds it open. Shared by every gate.
eng::AnimatorControllerRef gateController();

}  // namespace scenes
