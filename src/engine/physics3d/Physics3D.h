#pragma once
// Ray casts against the 3D colliders: the on-screen controls and any mesh colliders. No simulation.
#include <limits>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider3D.h"

namespace eng {

struct RaycastHit3D {
    Handle<Collider3D> collider;
    Handle<SceneObject> object;  // the object that carries the collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;

    explicit operator bool() const { return bool(collider); }
    void inspect(Inspector& in) {
        in("collider", collider);
        in("object", object);
        in("point", point);
        in("normal", normal);
        in("distance", distance);
    }
};

class Physics3D {
public:
    /// Objects on this layer are skipped by ray casts with the default mask.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr unsigned kDefaultRaycastMask = ~(1u << kIgnoreRaycastLayer);

    /// The nearest active, enabled collider on a layer of `layerMask` that the ray enters within
    /// `maxDistance` (unlimited by default). Colliders that contain the origin are not hit.
    static std::optional<RaycastHit3D> raycast(const Ray& ray,
                                               float maxDistance = std::numeric_limits<float>::infinity(),
                                               unsigned layerMask = kDefaultRaycastMask);
    /// The ray from the camera through a screen pixel (origin top-left), unlimited in length.
    static std::optional<RaycastHit3D> raycastFromCamera(const Camera& camera, const glm::vec2& screenPoint,
                                                         unsigned layerMask = kDefaultRaycastMask);
};

}  // namespace eng
