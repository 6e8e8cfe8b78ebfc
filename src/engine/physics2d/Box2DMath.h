#pragma once
// Conversions at the border between the engine (glm, degrees) and Box2D (b2Vec2, radians).
#include <box2d/b2_math.h>
#include <glm/vec2.hpp>

namespace eng {

inline constexpr float kDegreesPerRadian = 57.29577951308232f;
inline constexpr float kRadiansPerDegree = 0.017453292519943295f;

inline b2Vec2 toB2(const glm::vec2& v) { return {v.x, v.y}; }
inline glm::vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace eng
