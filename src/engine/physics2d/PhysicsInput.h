#pragma once
// What the 2D physics accepts from game code and scripts: Box2D asserts (and so ends the process) on a
// non-finite position, angle, velocity or force, and its broad phase overflows far from the origin.
// Callers check with these and refuse the value with one log line, keeping the body's last good state.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

/// Farther from the origin than this (metres) a position is refused: a float there is coarser than a
/// wheel's contact and Box2D's bounding boxes would overflow long before a track ever ends.
constexpr float kMaxPhysicsCoordinate = 1.0e6f;

inline bool finiteValue(float v) { return std::isfinite(v); }
inline bool finiteVector(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// A position the world can hold.
inline bool usablePosition(const glm::vec2& p) {
    return finiteVector(p) && std::fabs(p.x) <= kMaxPhysicsCoordinate && std::fabs(p.y) <= kMaxPhysicsCoordinate;
}

/// A world pose the world can hold: position within bounds, a finite rotation.
inline bool usablePose(const glm::vec3& position, const glm::quat& rotation) {
    return usablePosition(glm::vec2(position.x, position.y)) && std::isfinite(rotation.x) &&
           std::isfinite(rotation.y) && std::isfinite(rotation.z) && std::isfinite(rotation.w);
}

}  // namespace eng
