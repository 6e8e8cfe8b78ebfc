#include "engine/physics3d/RayBox.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace eng {

bool RayBoxFrame::update(const glm::mat4& localToWorld) {
    // Bit for bit: a placement that moved by the least amount is inverted again.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): sixteen floats, no padding; bits wanted
    if (made_ && std::memcmp(&matrix_, &localToWorld, sizeof matrix_) == 0) return false;
    made_ = true;
    matrix_ = localToWorld;
    invertible_ = std::fabs(glm::determinant(localToWorld)) > 1e-12f;
    if (invertible_) inverse_ = glm::inverse(localToWorld);
    return true;
}

std::optional<RayBoxHit> intersectRayBox(const Ray& ray, const glm::mat4& localToWorld, const glm::vec3& centre,
                                         const glm::vec3& size) {
    return intersectRayBox(ray, RayBoxFrame(localToWorld), centre, size);
}

std::optional<RayBoxHit> intersectRayBox(const Ray& ray, const RayBoxFrame& frame, const glm::vec3& centre,
                                         const glm::vec3& size) {
    if (!frame.invertible()) return std::nullopt;
    const glm::mat4& inv = frame.inverse();
    // The map is affine, so the ray's parameter is the same in both frames.
    const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 lo = centre - glm::abs(size) * 0.5f, hi = centre + glm::abs(size) * 0.5f;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    if (axis < 0 || tmin < 0) return std::nullopt;  // inside, or behind
    RayBoxHit hit;
    hit.distance = tmin;
    hit.point = ray.origin + ray.direction * tmin;
    glm::vec3 n(0.0f);
    n[axis] = sign;
    // Normals transform with the inverse transpose.
    hit.normal = glm::normalize(glm::vec3(glm::transpose(inv) * glm::vec4(n, 0.0f)));
    return hit;
}

}  // namespace eng
