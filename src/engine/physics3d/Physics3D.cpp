/*
 * Casts a ray by testing the listed colliders one after another and keeping the nearest accepted
 * hit. The camera version turns a screen point into a ray and goes through the same loop.
 */
#include "engine/physics3d/Physics3D.h"

#include <cmath>

namespace eng {

std::optional<RaycastHit3D> Physics3D::raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
    const float len = glm::length(ray.direction);
    if (!(len > 0) || !std::isfinite(len)) return std::nullopt;
    // With a unit direction, hit distances are world lengths that can be compared with
    // maxDistance; a direction of (0, 0, 2) would otherwise halve them.
    Ray unit{ray.origin, ray.direction / len};
    std::optional<RaycastHit3D> best;
    // A snapshot: nothing here runs game code, but the list must not be trusted across calls.
    for (Collider3D* c : Collider3D::active()) {
        if (!c->isActiveAndEnabled() || !c->owner()) continue;
        const int layer = c->object().layer;
        if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) continue;
        auto hit = c->intersect(unit);
        if (!hit || hit->distance > maxDistance) continue;
        // On equal distances the collider activated earlier keeps the hit.
        if (best && best->distance <= hit->distance) continue;
        RaycastHit3D h;
        h.collider.reset(c);
        h.object.reset(c->owner());
        h.point = hit->point;
        h.normal = hit->normal;
        h.distance = hit->distance;
        best = std::move(h);
    }
    return best;
}

std::optional<RaycastHit3D> Physics3D::raycastFromCamera(const Camera& camera, const glm::vec2& screenPoint,
                                                         unsigned layerMask) {
    return raycast(camera.screenPointToRay(screenPoint), std::numeric_limits<float>::infinity(), layerMask);
}

}  // namespace eng
