/*
 * Walks the ground profile once, in order, and turns each accepted segment into a quadrilateral
 * whose flat bottom lies below its lower end.
 */
#include "engine/physics2d/TerrainBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<TerrainPiece> TerrainBuilder::build(const std::vector<glm::vec2>& profile, float depth) {
    std::vector<TerrainPiece> out;
    if (profile.size() < 2) return out;
    if (!(depth >= kMinDepth)) depth = kMinDepth;  // also catches NaN
    out.reserve(profile.size() - 1);
    glm::vec2 last = profile.front();
    bool haveLast = std::isfinite(last.x) && std::isfinite(last.y);
    for (size_t i = 1; i < profile.size(); ++i) {
        const glm::vec2 p = profile[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!haveLast) {
            last = p;
            haveLast = true;
            continue;
        }
        // The width is measured from the last kept point, so short steps add up: for x of 0, 0.006
        // and 0.012 the middle point is skipped and one piece spans 0 to 0.012.
        if (p.x - last.x < kMinWidth) continue;
        const float bottom = std::min(last.y, p.y) - depth;
        TerrainPiece piece;
        piece.corners = {glm::vec2(last.x, bottom), glm::vec2(p.x, bottom), p, last};
        out.push_back(piece);
        last = p;
    }
    return out;
}

}  // namespace eng
