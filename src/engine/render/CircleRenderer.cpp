#include "engine/render/CircleRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ShapeDetail.h"

namespace eng {


void CircleRenderer::draw(DrawContext& dc) {
    if (radius <= 0) return;
    int n = segmentsFor(dc, object(), radius, segments);
    float depth = dc.viewDepth(object().position());
    uint32_t col = dc.shade(color, depth, fogged);
    std::vector<glm::vec3> pos;
    std::vector<uint32_t> cols;
    std::vector<int> idx;
    if (innerRadius > 0 && innerRadius < radius) {
        for (int i = 0; i < n; ++i) {
            float t = 2 * kPi * float(i) / float(n);
            glm::vec2 d(std::cos(t), std::sin(t));
            pos.emplace_back(center + d * radius, 0.0f);
            pos.emplace_back(center + d * innerRadius, 0.0f);
            int o = 2 * i, q = 2 * ((i + 1) % n);
            idx.insert(idx.end(), {o, q, o + 1, o + 1, q, q + 1});
        }
        cols.assign(pos.size(), col);
    } else {
        pos.emplace_back(center, 0.0f);
        cols.push_back(centerColor.a > 0 ? dc.shade(centerColor, depth, fogged) : col);
        for (int i = 0; i < n; ++i) {
            float t = 2 * kPi * float(i) / float(n);
            pos.emplace_back(center + glm::vec2(std::cos(t), std::sin(t)) * radius, 0.0f);
            cols.push_back(col);
            idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
        }
    }
    dc.localTriangles(dc.mvp(object()), pos.data(), cols.data(), nullptr, pos.size(), idx.data(), idx.size());
}

void CircleRenderer::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("radius", radius);
    in("innerRadius", innerRadius);
    in("center", center);
    in("color", color);
}

}  // namespace eng
