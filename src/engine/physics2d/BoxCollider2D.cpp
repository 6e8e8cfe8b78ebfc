/*
 * Describes a box as a four-point polygon.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace eng {

void BoxCollider2D::makeShapes(ShapeSink& sink) const {
    const glm::vec2 h = size * 0.5f;
    // Counter-clockwise from the lower left: size (2, 1) at offset (3, 0) spans x 2 to 4.
    const glm::vec2 pts[4] = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y),
                              offset + glm::vec2(h.x, h.y), offset + glm::vec2(-h.x, h.y)};
    sink.polygon(pts, 4);
}

void BoxCollider2D::inspect(Inspector& in) {
    Collider2D::inspect(in);
    in("size", size, {0, 1e4});
}

}  // namespace eng
