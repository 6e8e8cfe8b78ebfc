#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

/// Ground built from a height profile: a smooth surface that bodies touch from above, and under it
/// one convex piece per segment (see TerrainBuilder), `depth` deep, that ray casts and point tests
/// see, so that a point just below the surface is inside the ground. Bodies never touch the pieces.
/// Call refresh() after editing `profile` in place.
class TerrainCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(TerrainCollider2D)
public:
    /// Surface points in the object's frame, x increasing.
    std::vector<glm::vec2> profile;  // not inspected: thousands of points; dumps show pointCount
    float depth = 2.0f;

    void makeShapes(ShapeSink& sink) const override;
    void inspect(Inspector& in) override;

protected:
    std::array<float, 4> shapeKey() const override;
};

}  // namespace eng
