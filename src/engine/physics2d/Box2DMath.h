#pragma once
// Conversions at the border between the engine (glm, degrees) and Box2D (b2Vec2, radians).
#include <box2d/b2_math.h>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace eng {

inline b2Vec2 toB2(const glm::vec2& v) { return {v.x, v.y}; }
inline glm::vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace eng
