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

/// A box's placement (`localToWorld`: rotation, scale and translation) with its inverse. Inverting
/// a 4x4 matrix costs more than the box test itself, so a collider keeps its frame from test to test
/// and inverts again only when the placement changed.
class RayBoxFrame {
public:
    RayBoxFrame() = default;
    explicit RayBoxFrame(const glm::mat4& localToWorld) { update(localToWorld); }
    /// Takes `localToWorld`; the inverse is made again only when it differs from the last one (then
    /// the answer is true).
    bool update(const glm::mat4& localToWorld);
    /// False for a degenerate placement (nothing is hit through it).
    bool invertible() const { return invertible_; }
    const glm::mat4& inverse() const { return inverse_; }

private:
    bool made_ = false;
    bool invertible_ = false;
    glm::mat4 matrix_{1.0f};
    glm::mat4 inverse_{1.0f};
};

/// Where a ray enters a box given in an object's local frame (centre and full size) placed by
/// `frame`. A ray starting inside the box, a box behind the ray, or a degenerate transform gives
/// nothing.
std::optional<RayBoxHit> intersectRayBox(const Ray& ray, const RayBoxFrame& frame, const glm::vec3& centre,
                                         const glm::vec3& size);
/// The same for a placement used once.
std::optional<RayBoxHit> intersectRayBox(const Ray& ray, const glm::mat4& localToWorld, const glm::vec3& centre,
                                         const glm::vec3& size);

}  // namespace eng
