#include "engine/physics2d/TerrainCollider2D.h"

#include "engine/physics2d/TerrainBuilder.h"

namespace eng {

void TerrainCollider2D::makeShapes(ShapeSink& sink) const {
    // Wheels roll on one smooth surface: separate polygons would bump them at every shared corner.
    // The convex pieces under it are seen only by queries, so a point just below the surface is
    // inside the ground for the ray casts.
    const auto pieces = TerrainBuilder::build(profile, depth);
    if (pieces.empty()) return;
    std::vector<glm::vec2> top;
    top.reserve(pieces.size() + 1);
    top.push_back(pieces.front().corners[3] + offset);
    for (auto& piece : pieces) {
        glm::vec2 pts[4];
        for (int i = 0; i < 4; ++i) pts[i] = piece.corners[size_t(i)] + offset;
        sink.polygon(pts, 4, true);
        top.push_back(pts[2]);
    }
    sink.surface(top.data(), int(top.size()));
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
