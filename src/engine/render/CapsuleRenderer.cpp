#include "engine/render/CapsuleRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    glm::vec2 dir = len > 1e-6f ? d / len : glm::vec2(0, 1);
    float base = std::atan2(dir.y, dir.x);
    int half = std::max(segmentsFor(dc, object(), std::max(radius, rb), 0) / 2, 5);
    std::vector<glm::vec3> pos;
    // The outline: a half circle around b, then a half circle around a; convex, so a fan fills it.
    for (int i = 0; i <= half; ++i) {
        float t = base - kPi * 0.5f + kPi * float(i) / float(half);
        pos.emplace_back(b + glm::vec2(std::cos(t), std::sin(t)) * rb, 0.0f);
    }
    for (int i = 0; i <= half; ++i) {
        float t = base + kPi * 0.5f + kPi * float(i) / float(half);
        pos.emplace_back(a + glm::vec2(std::cos(t), std::sin(t)) * radius, 0.0f);
    }
    std::vector<int> idx;
    for (int i = 1; i + 1 < int(pos.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    std::vector<uint32_t> cols(pos.size(), dc.shade(color, dc.viewDepth(object().position()), fogged));
    dc.localTriangles(dc.mvp(object()), pos.data(), cols.data(), nullptr, pos.size(), idx.data(), idx.size());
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
