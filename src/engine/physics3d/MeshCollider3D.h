#pragma once
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics3d/Collider3D.h"

namespace eng {

class SceneObject;

/// A collider shaped by the bounds of the object's drawing. The drawing code registers a provider;
/// explicit bounds (a non-zero size) take precedence over it.
class MeshCollider3D : public Collider3D {
    ENGINE_BEHAVIOUR(MeshCollider3D)
public:
    glm::vec3 centre{0.0f};
    /// Zero: take the drawn bounds from the provider at each test.
    glm::vec3 size{0.0f};

    using BoundsProvider = std::function<std::optional<LocalBounds>(const SceneObject&)>;
    /// Installs how drawn objects report their local bounds (one per process; empty clears it).
    static void setBoundsProvider(BoundsProvider provider);

    /// The bounds tested: the explicit ones, else the provider's; nothing when neither exists.
    std::optional<LocalBounds> bounds() const;
    std::optional<LocalBounds> box() const override { return bounds(); }
    void inspect(Inspector& in) override;
};

}  // namespace eng
