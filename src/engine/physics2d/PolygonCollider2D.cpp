#include "engine/physics2d/PolygonCollider2D.h"

namespace eng {

void PolygonCollider2D::makeShapes(ShapeSink& sink) const {
    std::vector<glm::vec2> pts;
    pts.reserve(points.size());
    for (auto& p : points) pts.push_back(p + offset);
    sink.polygon(pts.data(), int(pts.size()));
}

std::array<float, 4> PolygonCollider2D::shapeKey() const {
    // A cheap fingerprint of at most 8 points: enough to notice edits between steps.
    float sx = 0, sy = 0, sxy = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        sx += points[i].x * float(i + 1);
        sy += points[i].y * float(i + 3);
        sxy += points[i].x * points[i].y;
    }
    return {float(points.size()), sx, sy, sxy};
}

void PolygonCollider2D::inspect(Inspector& in) {
    Collider2D::inspect(in);
    in("points", points);
}

}  // namespace eng
