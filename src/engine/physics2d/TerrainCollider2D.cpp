#include "engine/physics2d/TerrainCollider2D.h"

#include "engine/physics2d/TerrainBuilder.h"

namespace eng {

void TerrainCollider2D::makeShapes(ShapeSink& sink) const {
    for (auto& piece : TerrainBuilder::build(profile, depth)) {
        glm::vec2 pts[4];
        for (int i = 0; i < 4; ++i) pts[i] = piece.corners[size_t(i)] + offset;
        sink.polygon(pts, 4);
    }
}

std::array<float, 4> TerrainCollider2D::shapeKey() const {
    // Size and ends only: a full comparison of thousands of points every step is not worth it.
    if (profile.empty()) return {0, depth, 0, 0};
    return {float(profile.size()), depth, profile.front().x + profile.front().y, profile.back().x + profile.back().y};
}

void TerrainCollider2D::inspect(Inspector& in) {
    Collider2D::inspect(in);
    in("depth", depth);
    in.readOnly("pointCount", Value(int(profile.size())));
}

}  // namespace eng
