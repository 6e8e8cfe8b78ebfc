#pragma once
// A wheel joint between the RigidBody2D on this object (the chassis) and `connectedBody` (the wheel):
// the wheel turns freely and slides on a sprung axis. Several may sit on one object; they are found
// in component order. A copy made by instantiate keeps its joint only when its connected body was
// copied along with it (a whole rig) or when keepOnCopy is set; otherwise the copy carries no joint.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics2d/FreshOnCopy.h"
#include "engine/physics2d/RigidBody2D.h"

class b2WheelJoint;

namespace eng {

class Physics2D;

class WheelJoint2D : public Behaviour {
    ENGINE_BEHAVIOUR(WheelJoint2D)
public:
    WheelJoint2D() = default;
    WheelJoint2D(const WheelJoint2D& o);

    /// The wheel; empty joins the body to a fixed point of the world.
    Handle<RigidBody2D> connectedBody;
    /// Anchor in this body's frame, and in the connected body's frame.
    glm::vec2 anchor{0.0f};
    glm::vec2 connectedAnchor{0.0f};
    /// Computes connectedAnchor from anchor when the joint is built.
    bool autoConfigureConnectedAnchor = true;
    /// Direction of the suspension travel in degrees from this body's x axis (90: straight up and
    /// down the body; for a level body that is the world angle).
    float suspensionAngle = 90.0f;
    /// Spring frequency in hertz (0: no spring) and damping ratio, converted to Box2D's stiffness and
    /// damping from the bodies' masses every step.
    float frequency = 2.0f;
    float dampingRatio = 0.7f;
    bool useMotor = false;
    /// Degrees per second of the wheel relative to the body, counter-clockwise positive.
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
    /// Whether the two bodies also collide with each other.
    bool enableCollision = false;
    /// Keep the joint on a copy even when its connected body was not copied with it.
    bool keepOnCopy = false;

    /// Whether the Box2D joint exists (both bodies are simulated).
    bool isBuilt() const { return state_->joint != nullptr; }
    float stiffness() const;
    b2WheelJoint* box2dJoint() const { return state_->joint; }

    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;
    void inspect(Inspector& in) override;

private:
    friend class Physics2D;
    bool tryBuild(Physics2D& physics);
    void destroyJoint();
    void applySettings();

    // What the spring and motor were last set from: Box2D's setters are plain stores, so the same
    // inputs need not be applied again every step.
    struct Applied {
        float frequency, dampingRatio, massA, massB;
        bool useMotor;
        float motorSpeed, maxMotorTorque;
        bool operator==(const Applied&) const = default;
    };
    struct State {
        Physics2D* physics = nullptr;
        b2WheelJoint* joint = nullptr;
        std::optional<Applied> applied;
        float builtAngle = 0;
        glm::vec2 builtAnchor{0.0f};
        b2Body* builtA = nullptr;
        b2Body* builtB = nullptr;
    };
    FreshOnCopy<State> state_;
    bool isCopy_ = false;
    bool dropped_ = false;  // a copy left without its joint, or a joint to its own body
    RigidBody2D* connectedAtCopy_ = nullptr;  // identity only, never dereferenced
};

}  // namespace eng
