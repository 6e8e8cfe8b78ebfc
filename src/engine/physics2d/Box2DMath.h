#pragma once
// Conversions at the border between the engine (glm, degrees) and Box2D (b2Vec2, radians).
#include <cstdint>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace eng {

class Collider2D;

inline b2Vec2 toB2(const glm::vec2& v) { return {v.x, v.y}; }
inline glm::vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }

/// The engine object whose address a Box2D user-data field holds (Box2D keeps it as an integer).
template <class T>
T* fromUserData(uintptr_t p) {
    return reinterpret_cast<T*>(p);  // NOLINT(performance-no-int-to-ptr): the integer is Box2D's API
}
/// The collider a fixture was made for.
inline Collider2D* colliderOf(b2Fixture* f) { return fromUserData<Collider2D>(f->GetUserData().pointer); }

}  // namespace eng
