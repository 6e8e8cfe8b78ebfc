#pragma once
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"

namespace eng {

struct RayBoxHit {
    float distance = 0;  // along the ray, in the ray direction's units
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // world, unit, facing the ray
};

/// Where a ray enters a box given in an object's local frame (centre and full size) placed by
/// `localToWorld` (rotation, scale and translation). A ray starting inside the box, a box behind
/// the ray, or a degenerate transform gives nothing.
std::optional<RayBoxHit> intersectRayBox(const Ray& ray, const glm::mat4& localToWorld, const glm::vec3& centre,
                                         const glm::vec3& size);

}  // namespace eng
