#pragma once
#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"

namespace eng {

/// The nearest hit of a 2D ray cast. A ray that starts inside a collider hits it at distance 0 with
/// the normal against the ray.
struct RaycastHit2D {
    Handle<Collider2D> collider;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    /// distance / length of the cast.
    float fraction = 0.0f;

    explicit operator bool() const { return bool(collider); }
    void inspect(Inspector& in) {
        in("collider", collider);
        in("point", point);
        in("normal", normal);
        in("distance", distance);
        in("fraction", fraction);
    }
};

}  // namespace eng
