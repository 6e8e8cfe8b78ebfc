/*
 * Passes an unscaled circle to the sink; the sink applies the object's scale.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace eng {

void CircleCollider2D::makeShapes(ShapeSink& sink) const { sink.circle(offset, radius); }

void CircleCollider2D::inspect(Inspector& in) {
    Collider2D::inspect(in);
    in("radius", radius, {0, 1e3});
}

}  // namespace eng
