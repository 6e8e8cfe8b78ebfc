#pragma once
// The ten player bikes (and the computer riders' bikes, which reuse the looks): frame colour and
// shape, number plate, wheel style. Built from child objects of a bike root so the rig can move the
// parts the race needs:
//   BikeBody     the visible body (frame, tank, seat, fenders, engine, exhaust, number plate)
//   FrontWheel   wheel object at the front axle; its first child "WheelVisual" draws the wheel
//   RearWheel    likewise at the rear axle
//   FSuspension  the fork; its origin is the front axle (the rig moves it there each step)
//   BWheelRod    the swing arm; its local +x points at the rear axle (the rig turns it there)
//   Rider        the rider figure (see Rider.h), CrashDummy (inactive), DirtSpray (inactive)
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "game/art/Rider.h"

namespace art {

constexpr int kBikeCount = 10;

enum class WheelStyle { Spokes, Disc, FiveStar, Mag };

struct BikeLook {
    eng::Color frame, accent, plate, plateText, rim, seat;
    WheelStyle wheels = WheelStyle::Spokes;
    /// 0: enduro (tall tank, long seat), 1: motocross (high fenders), 2: trial (low, light), 3: chopper-ish.
    int shape = 0;
    int number = 1;
};

/// Where the rig's parts sit in the bike root's local space.
struct BikeGeometry {
    float wheelRadius = 0.42f;
    glm::vec2 frontAxle{0.74f, -0.34f};
    glm::vec2 rearAxle{-0.74f, -0.34f};
    glm::vec2 swingPivot{-0.16f, -0.14f};
    glm::vec2 steeringHead{0.46f, 0.34f};
    glm::vec2 grip{0.38f, 0.58f};
    glm::vec2 seat{-0.28f, 0.36f};
    glm::vec2 peg{-0.1f, -0.18f};
};

struct BikeParts {
    eng::SceneObject* body = nullptr;
    eng::SceneObject* frontWheel = nullptr;
    eng::SceneObject* rearWheel = nullptr;
    eng::SceneObject* frontSuspension = nullptr;
    eng::SceneObject* swingArm = nullptr;
    eng::SceneObject* dirtSpray = nullptr;
    RiderParts rider;
    RiderParts dummy;
};

BikeLook bikeLook(int i);
BikeGeometry bikeGeometry(int i);

/// Builds bike `i`'s visuals under `root` (which gets a SortGroup so the parts draw together).
BikeParts buildBike(eng::SceneObject& root, int i);
/// Adds the wheel's drawing as the first child "WheelVisual" of a wheel object.
eng::SceneObject* buildWheelVisual(eng::SceneObject& wheel, const BikeLook& look, float radius);

}  // namespace art
