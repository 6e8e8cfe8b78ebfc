#pragma once
// What a contact callback receives. The pointers are valid during the callback only.
#include <array>

#include <glm/vec2.hpp>

namespace eng {

class Collider2D;
class RigidBody2D;

struct Contact2D {
    /// The receiving side's collider (the one on, or under, the receiving behaviour's object).
    Collider2D* collider = nullptr;
    /// The collider touched, and its body (nullptr for a collider without a rigid body).
    Collider2D* other = nullptr;
    RigidBody2D* otherBody = nullptr;
    /// World contact points; 0 to 2 of them (none for an end).
    std::array<glm::vec2, 2> points{};
    int pointCount = 0;
    /// Unit normal pointing from the other collider toward this one (the way this side is pushed).
    glm::vec2 normal{0.0f};
    /// The other body's velocity minus this body's, in units per second.
    glm::vec2 relativeVelocity{0.0f};
};

}  // namespace eng
