#pragma once
// How a 3D transform maps onto a 2D body pose: the body's angle is the direction of the object's x
// axis projected onto the screen plane, so objects turned about other axes keep those turns.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"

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

/// An object's world pose (the object keeps it between changes; see SceneObject::worldPose).
struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

inline bool uniformScale(const glm::vec3& s) { return s.x == s.y && s.y == s.z; }

inline bool quickPoseApplies(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (!uniformScale(p->localScale())) return false;
    return true;
}

inline WorldPose worldPose(const SceneObject& o) {
    const SceneObject::Pose p = o.worldPose();
    return {p.position, p.rotation, p.scale};
}

/// Sets the object's world position and rotation, keeping its scale.
inline void setWorldPose(SceneObject& o, const glm::vec3& position, const glm::quat& rotation) {
    if (!o.parent()) {
        o.setLocalPosition(position);
        o.setLocalRotation(rotation);
        return;
    }
    if (!quickPoseApplies(o)) {
        o.setPosition(position);
        o.setRotation(rotation);
        return;
    }
    const WorldPose p = worldPose(*o.parent());
    const glm::quat inv = glm::inverse(p.rotation);
    const float s = p.scale.x != 0.0f ? p.scale.x : 1.0f;
    o.setLocalPosition(inv * (position - p.position) / s);
    o.setLocalRotation(glm::normalize(inv * rotation));
}

}  // namespace eng
