#pragma once
#include <glm/vec3.hpp>

#include "engine/physics3d/Collider3D.h"

namespace eng {

/// A box in its object's frame (so it turns and scales with the object).
class BoxCollider3D : public Collider3D {
    ENGINE_BEHAVIOUR(BoxCollider3D)
public:
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};

    std::optional<LocalBounds> box() const override { return LocalBounds{centre, size}; }
    void inspect(Inspector& in) override;
};

}  // namespace eng
