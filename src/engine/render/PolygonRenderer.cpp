/*
 * Draws a polygon by choosing a triangle list, working out one shaded colour per point and handing
 * both to the draw context. Triangles come from `indices` when given, else from a cached
 * triangulation of `points`. The bounds methods read `points` directly, so they need no earlier
 * draw.
 */
#include "engine/render/PolygonRenderer.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Triangulate.h"

namespace eng {

void PolygonRenderer::draw(DrawContext& dc) {
    if (points.size() < 3) return;
    const std::vector<int>* tris = &indices;
    if (indices.empty()) {
        // The whole outline is compared on every draw, so game code may edit `points` freely. An
        // outline that yields no triangles is remembered too and is not tried again until it
        // changes.
        if (cachedOutline_ != points) {
            cachedOutline_ = points;
            cachedTriangles_ = triangulatePolygon(points);
        }
        tris = &cachedTriangles_;
    }
    if (tris->empty()) return;
    // One depth, taken at the object's origin, serves all points, so fog is even across the
    // polygon.
    float depth = dc.viewDepth(glm::vec3(dc.model(object())[3]));
    colors_.resize(points.size());
    if (pointColors.size() == points.size()) {
        for (size_t i = 0; i < points.size(); ++i) colors_[i] = dc.shade(pointColors[i], depth, fogged);
    } else if (gradient) {
        auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                            [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
        float y0 = lo->y, y1 = hi->y, span = y1 - y0;
        for (size_t i = 0; i < points.size(); ++i) {
            // With y from -1 to 3, a point at y = 0 gets t = 0.25, a quarter of the way from
            // `gradientBottom` to `color`. Zero height would divide by zero, so it takes plain
            // `color`.
            float t = span > 0 ? (points[i].y - y0) / span : 1.0f;
            Color c{gradientBottom.r + (color.r - gradientBottom.r) * t,
                    gradientBottom.g + (color.g - gradientBottom.g) * t,
                    gradientBottom.b + (color.b - gradientBottom.b) * t,
                    gradientBottom.a + (color.a - gradientBottom.a) * t};
            colors_[i] = dc.shade(c, depth, fogged);
        }
    } else {
        std::fill(colors_.begin(), colors_.end(), dc.shade(color, depth, fogged));
    }
    dc.localTriangles(dc.mvp(object()), points.data(), colors_.data(), nullptr, points.size(), tris->data(),
                      tris->size());
}

bool PolygonRenderer::localBounds(glm::vec3& lo, glm::vec3& hi) const {
    // On false, `lo` and `hi` stay untouched and the renderer does not cull the drawable.
    if (points.empty()) return false;
    lo = hi = points.front();
    for (const auto& p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return true;
}

void PolygonRenderer::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("points", points);
    in("indices", indices);
    in("color", color);
    in("gradient", gradient);
    in("gradientBottom", gradientBottom);
    in("pointColors", pointColors);
}

std::optional<LocalBounds> PolygonRenderer::drawnBounds(const SceneObject& o) {
    const auto* poly = o.get<PolygonRenderer>();
    if (!poly || poly->points.empty()) return std::nullopt;
    glm::vec3 lo = poly->points.front(), hi = lo;
    for (const auto& p : poly->points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    LocalBounds b{(lo + hi) * 0.5f, hi - lo};
    // With every z at 2, the box runs from 1.75 to 2.25.
    b.size.z = std::max(b.size.z, 0.5f);
    return b;
}

}  // namespace eng
