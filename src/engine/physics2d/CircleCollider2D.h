#pragma once
#include "engine/physics2d/Collider2D.h"

namespace eng {

/// A circle; its radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(CircleCollider2D)
public:
    float radius = 0.5f;

    void makeShapes(ShapeSink& sink) const override;
    void inspect(Inspector& in) override;

protected:
    std::array<float, 4> shapeKey() const override { return {radius, 0, 0, 0}; }
};

}  // namespace eng
