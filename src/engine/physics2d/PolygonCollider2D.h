#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

/// One convex polygon of 3 to 8 points in its object's frame (a non-convex list becomes its hull;
/// a degenerate one is refused with a log line).
class PolygonCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(PolygonCollider2D)
public:
    std::vector<glm::vec2> points;

    void makeShapes(ShapeSink& sink) const override;
    void inspect(Inspector& in) override;

protected:
    std::array<float, 4> shapeKey() const override;
};

}  // namespace eng
