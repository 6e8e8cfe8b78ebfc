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
    glm::mat4 model = dc.model(object());
    int n = segmentsFor(dc, model, radius, segments);
    // A smooth rim shows the corners of a coarse outline: three times as many.
    if (softEdge > 0 && segments <= 2) n = std::min(n * 3, 128);
    float depth = dc.viewDepth(glm::vec3(model[3]));
    uint32_t col = dc.shade(color, depth, fogged);
    ShapeScratch& sc = shapeScratch();
    sc.clear();
    auto& pos = sc.pos;
    auto& cols = sc.cols;
    auto& idx = sc.idx;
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
        if (centerColor.a > 0) {
            // radial shade: a fan from the centre carries the centre colour
            pos.emplace_back(center, 0.0f);
            cols.push_back(dc.shade(centerColor, depth, fogged));
            for (int i = 0; i < n; ++i) {
                float t = 2 * kPi * float(i) / float(n);
                pos.emplace_back(center + glm::vec2(std::cos(t), std::sin(t)) * radius, 0.0f);
                cols.push_back(col);
                idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
            }
        } else {
            // from the top point around, filled in horizontal slabs
            for (int i = 0; i < n; ++i) {
                float t = kPi * 0.5f + 2 * kPi * float(i) / float(n);
                pos.emplace_back(center + glm::vec2(std::cos(t), std::sin(t)) * radius, 0.0f);
                cols.push_back(col);
            }
            appendConvexStrip(idx, 0, n);
            if (softEdge > 0) {
                // A ring from the rim outwards to a clear edge `softEdge` pixels away.
                const float scale = std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])));
                const float ppu = scale * dc.pixelsPerUnitAt(depth);
                const float outer = ppu > 0 ? radius + softEdge / ppu : radius;
                const uint32_t clear = dc.shade(Color(color.r, color.g, color.b, 0), depth, fogged);
                for (int i = 0; i < n; ++i) {
                    float t = kPi * 0.5f + 2 * kPi * float(i) / float(n);
                    pos.emplace_back(center + glm::vec2(std::cos(t), std::sin(t)) * outer, 0.0f);
                    cols.push_back(clear);
                    const int a = i, b = (i + 1) % n;
                    idx.insert(idx.end(), {a, b, n + a, b, n + b, n + a});
                }
            }
        }
    }
    dc.localTriangles(dc.mvp(model), pos.data(), cols.data(), nullptr, pos.size(), idx.data(), idx.size());
}

bool CircleRenderer::localBounds(glm::vec3& lo, glm::vec3& hi) const {
    if (radius <= 0) return false;
    // A soft edge reaches a few pixels past the radius: a box that holds it would depend on the
    // camera, so a soft disc gives none and is never culled.
    if (softEdge > 0) return false;
    lo = glm::vec3(center - glm::vec2(radius), 0.0f);
    hi = glm::vec3(center + glm::vec2(radius), 0.0f);
    return true;
}

void CircleRenderer::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("radius", radius);
    in("innerRadius", innerRadius);
    in("center", center);
    in("color", color);
    in("centerColor", centerColor);
    in("segments", segments);
    in("softEdge", softEdge);
}

}  // namespace eng
