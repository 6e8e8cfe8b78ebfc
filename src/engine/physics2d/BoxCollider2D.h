#pragma once
#include "engine/physics2d/Collider2D.h"

namespace eng {

/// An axis-aligned box in its object's frame, centred on `offset`.
class BoxCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(BoxCollider2D)
public:
    glm::vec2 size{1.0f, 1.0f};

    void makeShapes(ShapeSink& sink) const override;
    void inspect(Inspector& in) override;

protected:
    std::array<float, 4> shapeKey() const override { return {size.x, size.y, 0, 0}; }
};

}  // namespace eng
