#pragma once
// Helpers shared by the round shapes.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"

namespace eng {

constexpr float kPi = 3.14159265358979f;

/// Corner count for a round shape: `wanted` when given, else from its size on screen.
inline int segmentsFor(const DrawContext& dc, const SceneObject& o, float radius, int wanted) {
    if (wanted > 2) return std::min(wanted, 128);
    glm::vec3 s = o.lossyScale();
    float px = radius * std::max(std::fabs(s.x), std::fabs(s.y)) * dc.pixelsPerUnitAt(dc.viewDepth(o.position()));
    return std::clamp(int(px * 0.6f), 10, 64);
}

}  // namespace eng
