#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

/// Ground built from a height profile: one convex piece per segment (see TerrainBuilder), each
/// `depth` deep, so that a point just below the surface is inside the ground. Call refresh() after
/// editing `profile` in place.
class TerrainCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(TerrainCollider2D)
public:
    /// Surface points in the object's frame, x increasing.
    std::vector<glm::vec2> profile;
    float depth = 2.0f;

    void makeShapes(ShapeSink& sink) const override;
    void inspect(Inspector& in) override;

protected:
    std::array<float, 4> shapeKey() const override;
};

}  // namespace eng
