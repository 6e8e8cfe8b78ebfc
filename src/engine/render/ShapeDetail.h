#pragma once
// Helpers shared by the round shapes.
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"

namespace eng {

constexpr float kPi = 3.14159265358979f;

/// Corner count for a round shape of `radius` under `model` (the object's local-to-world matrix):
/// `wanted` when given, else from its size on screen.
inline int segmentsFor(const DrawContext& dc, const glm::mat4& model, float radius, int wanted) {
    if (wanted > 2) return std::min(wanted, 128);
    float scale = std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])));
    float px = radius * scale * dc.pixelsPerUnitAt(dc.viewDepth(glm::vec3(model[3])));
    return std::clamp(int(px * 0.4f), 8, 48);
}

/// Triangles of a convex outline of `n` points starting at `base`, zig-zagging between the two
/// sides from point 0. A scan-line rasteriser pays per row per triangle: these triangles are thin
/// slabs across the shape, where a fan's triangles each span the whole shape.
inline void appendConvexStrip(std::vector<int>& idx, int base, int n) {
    if (n < 3) return;
    int l = 1, r = n - 1;
    idx.insert(idx.end(), {base, base + l, base + r});
    bool left = true;
    while (r - l > 1) {
        if (left) {
            idx.insert(idx.end(), {base + l, base + l + 1, base + r});
            ++l;
        } else {
            idx.insert(idx.end(), {base + l, base + r - 1, base + r});
            --r;
        }
        left = !left;
    }
}

/// Scratch buffers reused by the shape drawables (drawing runs on the main thread only).
struct ShapeScratch {
    std::vector<glm::vec3> pos;
    std::vector<uint32_t> cols;
    std::vector<int> idx;
    void clear() {
        pos.clear();
        cols.clear();
        idx.clear();
    }
};
inline ShapeScratch& shapeScratch() {
    static ShapeScratch s;
    return s;
}

}  // namespace eng
