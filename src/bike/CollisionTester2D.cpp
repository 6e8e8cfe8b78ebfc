#include "bike/CollisionTester2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/RigidBody2D.h"

void CollisionTester2D::onContactStay(const eng::Contact2D&) {
    if (object().name == "coll_front_wheel") {
        front_collided = true;
        // Only scenes named "Game_..." hold the front wheel's turn while it touches.
        if (auto* rb = object().get<eng::RigidBody2D>())
            rb->freezeRotation = eng::engine().sceneName().find("Game_") != std::string::npos;
    } else if (object().name == "coll_rear_wheel") {
        rear_collided = true;
    }
}

void CollisionTester2D::onFrame() { front_collided = false; }

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<CollisionTester2D>(), true);
}  // namespace
