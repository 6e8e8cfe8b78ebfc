#pragma once
// The rider figure: a skeleton of child objects whose local z rotations the animation machine keys.
// Every bone's object lies along its local +x axis, with the next joint at (length, 0):
//   Rider (hips, on the seat)
//     Torso -> Head
//           -> UpperArmFar -> ForeArmFar      (far side, drawn behind the bike)
//           -> UpperArmNear -> ForeArmNear
//     ThighFar -> ShinFar
//     ThighNear -> ShinNear
// The seated pose is the scene's initial pose (hands on the grips, feet on the pegs).
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"

namespace art {

struct RiderLook {
    eng::Color jersey, pants, helmet, accent, visor, boots, gloves;
};

struct RiderParts {
    eng::SceneObject* root = nullptr;
    eng::SceneObject *torso = nullptr, *head = nullptr;
    eng::SceneObject *upperArmNear = nullptr, *foreArmNear = nullptr, *upperArmFar = nullptr, *foreArmFar = nullptr;
    eng::SceneObject *thighNear = nullptr, *shinNear = nullptr, *thighFar = nullptr, *shinFar = nullptr;
};

/// Bone lengths in bike units.
struct RiderBones {
    float torso = 0.52f, upperArm = 0.30f, foreArm = 0.30f, thigh = 0.40f, shin = 0.40f;
};

/// Builds the rider under `parent` with its hips at `hips`, hands reaching `grip` and feet `peg`
/// (all in the parent's local space). `baseOrder` lifts the whole figure in drawing order.
RiderParts buildRider(eng::SceneObject& parent, const RiderLook& look, glm::vec2 hips, glm::vec2 grip, glm::vec2 peg,
                      int baseOrder = 20, const char* name = "Rider");

/// The thrown rider shown in a wreck ("CrashDummy"): the same skeleton in the rider's own `look`,
/// sprawled; inactive until a crash shows it.
RiderParts buildCrashDummy(eng::SceneObject& parent, const RiderLook& look, glm::vec2 at);

/// The look of racer `i` (0..9), matching icon i.
RiderLook riderLook(int i);

}  // namespace art
