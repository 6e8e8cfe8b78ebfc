#pragma once
// A 2D rigid body on a scene object. Its pose and its object's transform agree: after each physics
// step the body's pose is written to the object (x, y and the z angle; depth kept), and moving or
// turning the object teleports the body at the next step, keeping its velocities.
// Angles are degrees, angular velocities degrees per second, counter-clockwise positive.
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics2d/FreshOnCopy.h"
#include "engine/core/PoseNote.h"

class b2Body;
class b2Joint;

namespace eng {

class Physics2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
ENGINE_ENUM_NAMES(BodyType2D, "Dynamic", "Kinematic", "Static")

class RigidBody2D : public Behaviour {
    ENGINE_BEHAVIOUR(RigidBody2D)
public:
    /// Constraint bits for setConstraints.
    static constexpr unsigned kFreezeX = 1, kFreezeY = 2, kFreezeRotation = 4;

    // Fields are applied at the start of the next physics step (or the next query that needs them).
    BodyType2D bodyType = BodyType2D::Dynamic;
    /// The body's mass; ignored when useAutoMass is set (the colliders' densities decide then).
    float mass = 1.0f;
    bool useAutoMass = false;
    /// Centre of mass in the body's frame; used when customCentreOfMass is set.
    glm::vec2 centreOfMass{0.0f};
    bool customCentreOfMass = false;
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    /// Position and rotation locks; x and y are held exactly by a joint to a fixed anchor.
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;
    /// Continuous collision against other moving bodies too (always on against static ground).
    bool continuous = false;

    glm::vec2 velocity() const;
    /// Sets the linear velocity (units per second); before the body exists it is kept for its start.
    void setVelocity(const glm::vec2& v);
    /// Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// A force through the centre of mass for this step (newtons).
    void addForce(const glm::vec2& force);
    void addForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint);
    /// A torque for this step (newton metres), counter-clockwise positive.
    void addTorque(float torque);
    /// Moves the centre of mass (body frame) and keeps it there when colliders change later.
    void setCentreOfMass(const glm::vec2& local);
    /// The constraint bits kFreezeX | kFreezeY | kFreezeRotation; 0 frees the body.
    void setConstraints(unsigned bits);
    unsigned constraints() const;

    /// The simulated position and angle (degrees); the object's own when not simulated.
    glm::vec2 position() const;
    float rotation() const;
    glm::vec2 worldCentreOfMass() const;
    /// The simulated mass and rotational inertia about the centre of mass (after pending changes).
    float simulatedMass() const;
    float inertia() const;
    /// In the simulation: created, on an active object and enabled.
    bool isSimulated() const;
    /// The world poses of the latest physics step: where the body started it (after any teleport) and
    /// where the step left it (what was written to the object). A body that was placed since (created,
    /// activated at a new pose) starts and ends at that pose. Nothing while the body is not simulated.
    struct StepPoses {
        glm::vec3 fromPosition{0.0f}, toPosition{0.0f};
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f}, toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::optional<StepPoses> stepPoses() const;
    /// The Box2D body (nullptr before creation); for engine code and measurements only.
    b2Body* box2dBody() const { return state_->body; }

    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;
    void inspect(Inspector& in) override;

private:
    friend class Physics2D;
    friend class Collider2D;
    struct Applied {
        BodyType2D bodyType = BodyType2D::Dynamic;
        float mass = -1, gravityScale = 1, linearDamping = 0, angularDamping = 0;
        bool useAutoMass = false, customCentreOfMass = false;
        glm::vec2 centreOfMass{0.0f};
        bool freezeX = false, freezeY = false, freezeRotation = false, continuous = false;
    };
    struct State {
        Physics2D* physics = nullptr;
        b2Body* body = nullptr;
        b2Joint* freezeJoint = nullptr;
        Applied applied;
        bool massDirty = true;
        bool freezeDirty = false;
        int depth = 0;  // hierarchy depth, for writing parents before children
        glm::vec3 lastPosition{0.0f};
        glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 stepFromPosition{0.0f};  // the pose the latest step started from (drawing blends from it)
        glm::quat stepFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        PoseNote noted;  // when the last pose was read from the object, if it was
        float lastAngle = 0;  // radians
        std::optional<glm::vec2> pendingVelocity;
        std::optional<float> pendingAngularVelocity;
        bool warnedRefused = false;  // one log line per body for refused values
    };
    /// Reports the first refused value of this body to the physics log line (later ones stay quiet).
    void refuse();
    FreshOnCopy<State> state_;
};

}  // namespace eng
