#pragma once
// Shared set-up for the 2D physics tests: an engine with the physics module, flat or gapped ground,
// a wheel and a small bike rig, and a behaviour that records what physics tells it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/TerrainCollider2D.h"
#include "engine/physics2d/WheelJoint2D.h"

namespace phys_test {

struct ContactLog : eng::Behaviour {
    ENGINE_BEHAVIOUR(ContactLog)
public:
    int begins = 0, stays = 0, ends = 0, enters = 0, exits = 0;
    std::vector<std::string> touched;  // names of the other colliders' objects, in order
    glm::vec2 lastNormal{0.0f};
    std::function<void(ContactLog&, eng::Collider2D&)> onEnter;

    void onContactBegin(const eng::Contact2D& c) override {
        ++begins;
        touched.push_back(c.other->object().name);
        lastNormal = c.normal;
    }
    void onContactStay(const eng::Contact2D&) override { ++stays; }
    void onContactEnd(const eng::Contact2D&) override { ++ends; }
    void onTriggerEnter(eng::Collider2D& other) override {
        ++enters;
        touched.push_back(other.object().name);
        if (onEnter) onEnter(*this, other);
    }
    void onTriggerExit(eng::Collider2D&) override { ++exits; }
};

/// Pushes a body every physics step, as a rider's throttle would.
struct Pusher : eng::Behaviour {
    ENGINE_BEHAVIOUR(Pusher)
public:
    glm::vec2 force{0.0f};
    void onPhysicsStep() override {
        if (auto* b = object().get<eng::RigidBody2D>()) b->addForce(force);
    }
};

struct Rig {
    eng::SceneObject* root;
    eng::SceneObject* front;
    eng::SceneObject* rear;
    eng::RigidBody2D* chassis;
    eng::RigidBody2D* frontBody;
    eng::RigidBody2D* rearBody;
};

class PhysicsScene : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::Physics2D& physics = eng::Physics2D::install(engine);
    eng::World& world = engine.world();

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(eng::Time::kFixedStep);
    }

    /// Ground whose surface runs through `points`, `depth` deep.
    eng::SceneObject* ground(std::vector<glm::vec2> points, float depth = 2.0f, const std::string& name = "Ground") {
        auto* g = world.create(name);
        auto* t = g->add<eng::TerrainCollider2D>();
        t->profile = std::move(points);
        t->depth = depth;
        t->friction = 1.0f;
        return g;
    }

    /// Flat ground at y = 0 from x0 to x1, with a point every `spacing` units.
    eng::SceneObject* flatGround(float x0, float x1, float spacing = 1.0f, const std::string& name = "Ground") {
        std::vector<glm::vec2> pts;
        for (float x = x0; x <= x1 + 1e-4f; x += spacing) pts.push_back({x, 0.0f});
        return ground(std::move(pts), 2.0f, name);
    }

    eng::SceneObject* wheel(const std::string& name, glm::vec2 at, float radius = 0.45f,
                            eng::SceneObject* parent = nullptr) {
        auto* w = world.create(name, parent);
        if (parent)
            w->setPosition({at.x, at.y, parent->position().z});
        else
            w->setLocalPosition({at.x, at.y, 0.0f});
        auto* b = w->add<eng::RigidBody2D>();
        b->mass = 20.0f;
        auto* c = w->add<eng::CircleCollider2D>();
        c->radius = radius;
        c->friction = 1.0f;
        return w;
    }

    /// A chassis with two wheels on wheel joints, like a bike: wheels are children of the chassis.
    Rig rig(glm::vec2 at, const std::string& name = "Bike") {
        Rig r{};
        r.root = world.create(name);
        r.root->setLocalPosition({at.x, at.y, 3.0f});
        r.chassis = r.root->add<eng::RigidBody2D>();
        r.chassis->mass = 150.0f;
        auto* box = r.root->add<eng::BoxCollider2D>();
        box->size = {1.6f, 0.4f};
        box->friction = 0.2f;
        r.front = wheel("FrontWheel", at + glm::vec2(0.8f, -0.7f), 0.45f, r.root);
        r.rear = wheel("RearWheel", at + glm::vec2(-0.8f, -0.7f), 0.45f, r.root);
        r.frontBody = r.front->get<eng::RigidBody2D>();
        r.rearBody = r.rear->get<eng::RigidBody2D>();
        for (auto* w : {r.front, r.rear}) {
            auto* j = r.root->add<eng::WheelJoint2D>();
            j->connectedBody = w->get<eng::RigidBody2D>();
            j->anchor = glm::vec2(w->localPosition());
            j->frequency = 6.0f;
            j->dampingRatio = 0.7f;
        }
        return r;
    }
};

}  // namespace phys_test
