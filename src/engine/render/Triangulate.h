#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

/// Triangle indices (3 per triangle) of a simple polygon outline in x, y (either winding), by ear
/// clipping. Degenerate or self-crossing outlines yield what can be clipped; fewer than 3 points: none.
std::vector<int> triangulatePolygon(const std::vector<glm::vec3>& points);

}  // namespace eng
