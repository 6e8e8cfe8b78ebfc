/*
 * Builds the outline of a round-ended, optionally tapered bar from three arcs, fills it and hands
 * the triangles to the draw context in one flat colour. draw() and localBounds() both read a
 * negative radiusB as equal to radius.
 */
#include "engine/render/CapsuleRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ShapeDetail.h"

namespace eng {

void CapsuleRenderer::draw(DrawContext& dc) {
    float rb = radiusB < 0 ? radius : radiusB;
    if (radius <= 0 && rb <= 0) return;
    glm::vec2 d = b - a;
    float len = glm::length(d);
    // When a and b coincide there is no direction to normalise; a fixed one avoids dividing by
    // zero.
    glm::vec2 dir = len > 1e-6f ? d / len : glm::vec2(0, 1);
    float base = std::atan2(dir.y, dir.x);
    glm::mat4 model = dc.model(object());
    // The larger end sets the detail of both caps. With 20 segments half is 10, and the outline
    // gets 11 + 11 + 10 = 32 points.
    int half = std::max(segmentsFor(dc, model, std::max(radius, rb), 0) / 2, 4);
    ShapeScratch& sc = shapeScratch();
    sc.clear();
    auto& pos = sc.pos;
    // The outline starts at the tip beyond b and runs around: a half circle around b, then one around
    // a; it is convex, and strips along the axis fill it.
    for (int i = 0; i <= half; ++i) {
        float t = base + kPi * float(i) / float(half) * 0.5f;
        pos.emplace_back(b + glm::vec2(std::cos(t), std::sin(t)) * rb, 0.0f);
    }
    for (int i = 0; i <= half; ++i) {
        float t = base + kPi * 0.5f + kPi * float(i) / float(half);
        pos.emplace_back(a + glm::vec2(std::cos(t), std::sin(t)) * radius, 0.0f);
    }
    // Stops short of i == half, since that angle is a full turn from base: the tip already stored
    // as the first point.
    for (int i = 0; i < half; ++i) {
        float t = base + kPi * 1.5f + kPi * float(i) / float(half) * 0.5f;
        pos.emplace_back(b + glm::vec2(std::cos(t), std::sin(t)) * rb, 0.0f);
    }
    auto& idx = sc.idx;
    appendConvexStrip(idx, 0, int(pos.size()));
    sc.cols.assign(pos.size(), dc.shade(color, dc.viewDepth(glm::vec3(model[3])), fogged));
    auto& cols = sc.cols;
    dc.localTriangles(dc.mvp(model), pos.data(), cols.data(), nullptr, pos.size(), idx.data(), idx.size());
}

// Returns false in the same cases in which draw() draws nothing. Both ends are padded by the
// larger radius, which can be roomier than a tapered shape needs.
bool CapsuleRenderer::localBounds(glm::vec3& lo, glm::vec3& hi) const {
    float r = std::max(radius, radiusB < 0 ? radius : radiusB);
    if (r <= 0) return false;
    lo = glm::vec3(glm::min(a, b) - glm::vec2(r), 0.0f);
    hi = glm::vec3(glm::max(a, b) + glm::vec2(r), 0.0f);
    return true;
}

void CapsuleRenderer::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("a", a);
    in("b", b);
    in("radius", radius);
    in("radiusB", radiusB);
    in("color", color);
}

}  // namespace eng
