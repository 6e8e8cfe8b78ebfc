/*
 * Ties a scene object to its Box2D body through one shared state: the body, the last agreed pose
 * and velocities waiting for a body. onCreate builds the body disabled and registers it with the
 * module; onActivate takes in a changed pose and enables it, and onDeactivate disables it without
 * destroying it. Velocity, force and torque calls screen their input before Box2D sees it;
 * velocities set early wait for creation, while early forces are dropped. Public field edits reach
 * Box2D through the module's field pass, which reads of mass, inertia and world centre run first.
 */
#include "engine/physics2d/RigidBody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsInput.h"
#include "engine/physics2d/PoseMath.h"

namespace eng {

namespace {
// A value outside the enum also becomes dynamic.
b2BodyType toB2(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

// Changes nothing in the body: each caller returns or restores a pose itself, so the last good
// state stays.
void RigidBody2D::refuse() {
    // Once per body: a game that computes a bad force every step would otherwise fill the log.
    if (!state_->warnedRefused && state_->physics) state_->physics->noteRefused(object().path());
    state_->warnedRefused = true;
}

void RigidBody2D::onCreate() {
    Physics2D* physics = Physics2D::current();
    if (!physics) {
        log().error("RigidBody2D on '{}': no 2D physics module; the body is not simulated", object().path());
        return;
    }
    auto& s = *state_;
    s.physics = physics;
    WorldPose w = worldPose(object());
    if (!usablePose(w.position, w.rotation) || !std::isfinite(planarAngle(w.rotation))) {
        // There is no earlier state to keep: the body starts at the origin, and its object with it.
        refuse();
        // Depth plays no part in the simulation, so a finite z survives: (NaN, 4, 7) becomes (0,
        // 0, 7).
        w.position = glm::vec3(0.0f, 0.0f, std::isfinite(w.position.z) ? w.position.z : 0.0f);
        w.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        setWorldPose(object(), w.position, w.rotation);
    }
    const glm::vec3 p = w.position;
    const glm::quat q = w.rotation;
    b2BodyDef def;
    def.type = toB2(bodyType);
    def.position.Set(p.x, p.y);
    def.angle = planarAngle(q);
    def.enabled = false;  // activation enables it
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    s.body = physics->box2dWorld().CreateBody(&def);
    s.lastPosition = s.stepFromPosition = p;
    s.lastRotation = s.stepFromRotation = q;
    s.noted.clear();
    s.lastAngle = def.angle;
    // Everything else is applied by the module's first pass over the fields.
    s.applied = Applied{};
    // The seeds match what the new Box2D body already has, so a differing field, such as the
    // default angular damping of 0.05 against 0, stands out as a change. The mass of -1 lies
    // outside the inspector's range.
    s.applied.bodyType = bodyType;
    s.applied.freezeRotation = false;
    s.applied.gravityScale = 1;
    s.applied.linearDamping = 0;
    s.applied.angularDamping = 0;
    s.applied.mass = -1;
    s.massDirty = true;
    // Handed over once, then cleared. The angular value waits in degrees and turns to radians
    // here, so 180 becomes about 3.14.
    if (s.pendingVelocity) s.body->SetLinearVelocity(eng::toB2(*s.pendingVelocity));
    if (s.pendingAngularVelocity) s.body->SetAngularVelocity(glm::radians(*s.pendingAngularVelocity));
    s.pendingVelocity.reset();
    s.pendingAngularVelocity.reset();
    physics->addBody(this);
    physics->applyBodyFields();
    // Colliders below that were built on another body (or as ground) now belong to this one.
    physics->markSubtreeColliders(object());
}

void RigidBody2D::onActivate() {
    auto& s = *state_;
    if (!s.body) return;
    // The object may have moved while inactive.
    s.noted.clear();
    const WorldPose w = worldPose(object());
    const glm::vec3 p = w.position;
    const glm::quat q = w.rotation;
    // NaN compares unequal to everything, so a broken pose always counts as changed and gets
    // tested. The angle is tested too because a finite but huge quaternion can overflow while
    // turning the x axis.
    if ((p != s.lastPosition || q != s.lastRotation) && !(usablePose(p, q) && std::isfinite(planarAngle(q)))) {
        refuse();
        setWorldPose(object(), s.lastPosition, s.lastRotation);
    } else if (p != s.lastPosition || q != s.lastRotation) {
        s.lastAngle = planarAngle(q);
        s.body->SetTransform(b2Vec2(p.x, p.y), s.lastAngle);
        // Put back elsewhere: drawn there at once, never swept across from where it was.
        s.lastPosition = s.stepFromPosition = p;
        s.lastRotation = s.stepFromRotation = q;
        // The freeze joint still holds the old place: a body frozen in x and moved from 2 to 5
        // would be pulled back towards 2 unless the joint is rebuilt.
        s.freezeDirty = freezeX || freezeY;
    }
    // Enabled after the move, so Box2D enters its fixtures in the broad phase at the new pose.
    s.body->SetEnabled(true);
}

void RigidBody2D::onDeactivate() {
    if (state_->body) state_->body->SetEnabled(false);
}

void RigidBody2D::onDestroy() {
    auto& s = *state_;
    if (s.physics) {
        s.physics->removeBody(this);
        s.physics = nullptr;
    }
}

glm::vec2 RigidBody2D::velocity() const {
    if (state_->body) return toVec2(state_->body->GetLinearVelocity());
    // Lets a velocity set before creation read back unchanged.
    return state_->pendingVelocity.value_or(glm::vec2(0.0f));
}

void RigidBody2D::setVelocity(const glm::vec2& v) {
    if (!finiteVector(v)) {
        refuse();
        return;
    }
    if (state_->body)
        state_->body->SetLinearVelocity(eng::toB2(v));
    else
        state_->pendingVelocity = v;
}

float RigidBody2D::angularVelocity() const {
    if (state_->body) return glm::degrees(state_->body->GetAngularVelocity());
    return state_->pendingAngularVelocity.value_or(0.0f);
}

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
    if (!finiteValue(degreesPerSecond)) {
        refuse();
        return;
    }
    if (state_->body)
        state_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
    else
        state_->pendingAngularVelocity = degreesPerSecond;
}

void RigidBody2D::addForce(const glm::vec2& force) {
    if (!finiteVector(force)) {
        refuse();
        return;
    }
    if (state_->body) state_->body->ApplyForceToCenter(eng::toB2(force), true);
}

void RigidBody2D::addForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint) {
    // The point's distance from the centre of mass multiplies the force into torque, so it is
    // bounded as well: (0, 10) applied 2 to the right gives 20.
    if (!finiteVector(force) || !usablePosition(worldPoint)) {
        refuse();
        return;
    }
    if (state_->body) state_->body->ApplyForce(eng::toB2(force), eng::toB2(worldPoint), true);
}

void RigidBody2D::addTorque(float torque) {
    if (!finiteValue(torque)) {
        refuse();
        return;
    }
    if (state_->body) state_->body->ApplyTorque(torque, true);
}

void RigidBody2D::setCentreOfMass(const glm::vec2& local) {
    centreOfMass = local;
    customCentreOfMass = true;
}

void RigidBody2D::setConstraints(unsigned bits) {
    // Replaces all three locks: 5 freezes x and rotation and frees y.
    freezeX = bits & kFreezeX;
    freezeY = bits & kFreezeY;
    freezeRotation = bits & kFreezeRotation;
}

unsigned RigidBody2D::constraints() const {
    return (freezeX ? kFreezeX : 0u) | (freezeY ? kFreezeY : 0u) | (freezeRotation ? kFreezeRotation : 0u);
}

glm::vec2 RigidBody2D::position() const {
    // After the object is moved, this still answers with the body's old place until the next step
    // teleports it.
    if (state_->body) return toVec2(state_->body->GetPosition());
    return owner() ? glm::vec2(object().position()) : glm::vec2(0.0f);
}

float RigidBody2D::rotation() const {
    if (state_->body) return glm::degrees(state_->body->GetAngle());
    return owner() ? glm::degrees(planarAngle(object().rotation())) : 0.0f;
}

glm::vec2 RigidBody2D::worldCentreOfMass() const {
    if (!state_->body) return position();
    // Fields go in before flush, which settles masses; the other way round, a fresh edit could be
    // missed. Since this flushes, it must not be called from a contact filter.
    if (state_->physics) {
        state_->physics->applyBodyFields();
        state_->physics->flush();
    }
    return toVec2(state_->body->GetWorldCenter());
}

float RigidBody2D::simulatedMass() const {
    if (!state_->body) return 0.0f;
    if (state_->physics) {
        state_->physics->applyBodyFields();
        state_->physics->flush();
    }
    return state_->body->GetMass();
}

float RigidBody2D::inertia() const {
    b2Body* b = state_->body;
    if (!b) return 0.0f;
    if (state_->physics) {
        state_->physics->applyBodyFields();
        state_->physics->flush();
    }
    const b2Vec2 c = b->GetLocalCenter();
    // Box2D gives inertia about the body's origin, so the parallel axis term comes off: mass 2
    // with its centre 3 away and 19 reported leaves 19 - 2 * 9 = 1.
    return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

// A created body answers false until onActivate enables it.
bool RigidBody2D::isSimulated() const { return state_->body && state_->body->IsEnabled(); }

std::optional<RigidBody2D::StepPoses> RigidBody2D::stepPoses() const {
    if (!isSimulated()) return std::nullopt;
    const auto& s = *state_;
    return StepPoses{s.stepFromPosition, s.lastPosition, s.stepFromRotation, s.lastRotation};
}

void RigidBody2D::inspect(Inspector& in) {
    in("bodyType", bodyType);
    in("mass", mass, {0, 1e6});
    in("useAutoMass", useAutoMass);
    in("centreOfMass", centreOfMass);
    in("customCentreOfMass", customCentreOfMass);
    in("gravityScale", gravityScale, {-100, 100});
    in("linearDamping", linearDamping, {0, 1e3});
    in("angularDamping", angularDamping, {0, 1e3});
    in("freezeX", freezeX);
    in("freezeY", freezeY);
    in("freezeRotation", freezeRotation);
    in("continuous", continuous);
    // Before creation these show the waiting velocities.
    in.readOnly("velocity", Value(velocity()));
    in.readOnly("angularVelocity", Value(angularVelocity()));
    in.readOnly("simulated", Value(isSimulated()));
}

}  // namespace eng
