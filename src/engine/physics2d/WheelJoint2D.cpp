/*
 * Joins two rigid bodies with a Box2D wheel joint and keeps its spring and motor in step with the
 * component's fields. Activation only registers the component with Physics2D; the joint itself
 * comes from tryBuild, once both bodies exist. After that, applySettings writes changed spring and
 * motor values into the live joint, or destroys it and marks the joints dirty when the axis,
 * anchor or connected body changed. The physics pointer in state_ must outlast the joint, because
 * destroyJoint reaches the world through it.
 */
#include "engine/physics2d/WheelJoint2D.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Physics2D.h"

namespace eng {

// state_ and dropped_ are not copied, so the copy starts without a Box2D joint and cannot destroy
// the original's. connectedAtCopy_ holds the body from before references are remapped, for
// onCreate to compare.
WheelJoint2D::WheelJoint2D(const WheelJoint2D& o)
    : Behaviour(o), connectedBody(o.connectedBody), anchor(o.anchor), connectedAnchor(o.connectedAnchor),
      autoConfigureConnectedAnchor(o.autoConfigureConnectedAnchor), suspensionAngle(o.suspensionAngle),
      frequency(o.frequency), dampingRatio(o.dampingRatio), useMotor(o.useMotor), motorSpeed(o.motorSpeed),
      maxMotorTorque(o.maxMotorTorque), enableCollision(o.enableCollision), keepOnCopy(o.keepOnCopy), isCopy_(true),
      connectedAtCopy_(o.connectedBody.get()) {}

void WheelJoint2D::onCreate() {
    // Instantiate has remapped references into the copied tree by now: a connected body that is still
    // the original's was left behind, so the copy is loose unless it asked to keep the joint.
    if (isCopy_ && !keepOnCopy && connectedBody.get() == connectedAtCopy_) {
        // With no connected body both pointers are null and compare equal, so a copied joint to
        // the world is dropped too unless keepOnCopy is set.
        if (owner() && owner()->world()) owner()->world()->destroy(this);
        dropped_ = true;
    }
}

void WheelJoint2D::onActivate() {
    if (dropped_) return;
    Physics2D* physics = Physics2D::current();
    if (!physics) {
        log().error("WheelJoint2D on '{}': no 2D physics module", object().path());
        return;
    }
    state_->physics = physics;
    physics->addJoint(this);
}

void WheelJoint2D::onDeactivate() {
    // The joint goes first, while state_->physics still leads to its world. A second call, from
    // onDestroy after deactivation, finds both pointers null and does nothing.
    destroyJoint();
    if (state_->physics) state_->physics->removeJoint(this);
    state_->physics = nullptr;
}

void WheelJoint2D::onDestroy() { onDeactivate(); }

void WheelJoint2D::destroyJoint() {
    auto& s = *state_;
    if (s.joint && s.physics) s.physics->box2dWorld().DestroyJoint(s.joint);
    s.joint = nullptr;
    s.applied.reset();
}

// False means a body is not simulated yet and the build can be tried again; true means the matter
// is settled, with the joint built or given up.
bool WheelJoint2D::tryBuild(Physics2D& physics) {
    RigidBody2D* own = object().get<RigidBody2D>();
    if (!own || !own->box2dBody()) return false;
    b2Body* a = own->box2dBody();
    b2Body* b = physics.anchorBody();
    if (connectedBody) {
        if (!connectedBody->box2dBody()) return false;
        b = connectedBody->box2dBody();
    }
    if (a == b) {
        log().warn("WheelJoint2D on '{}' is connected to its own body; not built", object().path());
        dropped_ = true;
        return true;
    }
    physics.flush();  // the masses feed the spring
    auto& s = *state_;
    b2WheelJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = toB2(anchor);
    // Goes through world space so that both anchors start at the same point: anchor (1, -0.5) on
    // an unrotated chassis at (10, 2) is world (11, 1.5), which becomes (0, 0) on a wheel centred
    // there.
    if (autoConfigureConnectedAnchor) connectedAnchor = toVec2(b->GetLocalPoint(a->GetWorldPoint(def.localAnchorA)));
    def.localAnchorB = toB2(connectedAnchor);
    const float angle = glm::radians(suspensionAngle);
    def.localAxisA.Set(std::cos(angle), std::sin(angle));
    def.collideConnected = enableCollision;
    def.enableMotor = useMotor;
    def.motorSpeed = glm::radians(motorSpeed);
    def.maxMotorTorque = maxMotorTorque;
    // Box2D works from the reduced mass: bodies of 4 and 1 give 0.8, so 2 Hz at ratio 0.7 yields a
    // stiffness near 126 and a damping near 14.
    if (frequency > 0) b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, a, b);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    s.joint = static_cast<b2WheelJoint*>(physics.box2dWorld().CreateJoint(&def));
    s.builtAngle = suspensionAngle;
    s.builtAnchor = anchor;
    s.builtA = a;
    s.builtB = b;
    s.applied.reset();
    return true;
}

void WheelJoint2D::applySettings() {
    auto& s = *state_;
    b2WheelJoint* j = s.joint;
    if (!j || !s.physics) return;
    // Losing either body destroys the joint through Box2D's goodbye; a new connection rebuilds it.
    RigidBody2D* connected = connectedBody.get();
    // Null when the connected body is not simulated; that differs from builtB, so the joint is
    // torn down.
    b2Body* wantB = connected ? connected->box2dBody() : s.physics->anchorBody();
    if (suspensionAngle != s.builtAngle || anchor != s.builtAnchor || wantB != s.builtB) {
        // The axis and anchors are fixed when Box2D builds the joint: build it again.
        destroyJoint();
        s.physics->jointsDirty_ = true;
        return;
    }
    // The masses are part of the comparison because the same frequency needs another stiffness
    // once a mass changes. An empty s.applied equals nothing, so a new joint is written at least
    // once.
    const Applied want{frequency,  dampingRatio,  j->GetBodyA()->GetMass(), j->GetBodyB()->GetMass(), useMotor,
                       motorSpeed, maxMotorTorque};
    if (s.applied == want) return;
    s.applied = want;
    float stiffness = 0, damping = 0;
    if (frequency > 0) b2LinearStiffness(stiffness, damping, frequency, dampingRatio, j->GetBodyA(), j->GetBodyB());
    if (stiffness != j->GetStiffness()) j->SetStiffness(stiffness);
    if (damping != j->GetDamping()) j->SetDamping(damping);
    if (useMotor != j->IsMotorEnabled()) j->EnableMotor(useMotor);
    j->SetMotorSpeed(glm::radians(motorSpeed));
    j->SetMaxMotorTorque(maxMotorTorque);
}

float WheelJoint2D::stiffness() const { return state_->joint ? state_->joint->GetStiffness() : 0.0f; }

void WheelJoint2D::inspect(Inspector& in) {
    in("connectedBody", connectedBody);
    // Anchors are points on a body, a few units from its centre; a spring's frequency and damping,
    // and the motor's torque, are never negative.
    in("anchor", anchor, {-1e3, 1e3});
    in("connectedAnchor", connectedAnchor, {-1e3, 1e3});
    in("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    in("suspensionAngle", suspensionAngle, {-360, 360});
    in("frequency", frequency, {0, 1e3});
    in("dampingRatio", dampingRatio, {0, 100});
    in("useMotor", useMotor);
    in("motorSpeed", motorSpeed, {-1e5, 1e5});
    in("maxMotorTorque", maxMotorTorque, {0, 1e7});
    in("enableCollision", enableCollision);
    in("keepOnCopy", keepOnCopy);
    in.readOnly("built", Value(isBuilt()));
}

}  // namespace eng
