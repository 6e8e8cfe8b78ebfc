#pragma once
// How a 3D transform maps onto a 2D body pose: the body's angle is the direction of the object's x
// axis projected onto the screen plane, so objects turned about other axes keep those turns.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace eng {

/// Angle in radians of the object's x axis in the x-y plane.
inline float planarAngle(const glm::quat& q) {
    if (q.x == 0.0f && q.y == 0.0f) return 2.0f * std::atan2(q.z, q.w);
    const glm::vec3 x = q * glm::vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

/// `q` turned about the world z axis so that its planar angle goes from `fromAngle` to `toAngle`.
inline glm::quat withPlanarAngle(const glm::quat& q, float fromAngle, float toAngle) {
    if (q.x == 0.0f && q.y == 0.0f) return glm::angleAxis(toAngle, glm::vec3(0, 0, 1));
    return glm::normalize(glm::angleAxis(toAngle - fromAngle, glm::vec3(0, 0, 1)) * q);
}

}  // namespace eng
