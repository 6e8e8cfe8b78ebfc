/*
 * Runs the Box2D world on behalf of rigid bodies, colliders and wheel joints, and answers ray and
 * point queries against it. Components register as raw pointers in three lists, and most changes
 * merely raise a dirty flag, so that shapes, masses and joints are rebuilt together later. A step
 * pushes component fields and moved objects into Box2D, advances the world, writes the resulting
 * poses back to the objects and then delivers the contacts. Queries first build whatever is
 * pending, so they can be called between steps. Once the engine is closing, the components are cut
 * loose and queries find nothing.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsInput.h"
#include "engine/physics2d/PoseMath.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/WheelJoint2D.h"

namespace eng {

namespace {
// The module constructed last. Its constructor saves the one it replaces in previous_, and the
// destructor puts that back if this module is still the current one.
Physics2D* g_current = nullptr;

// Which fixtures a query sees: the mask tests the collider's object layer.
bool queryAccepts(b2Fixture* f, unsigned mask, bool triggers) {
    if (f->IsSensor() && !triggers) return false;
    const Collider2D* c = colliderOf(f);
    if (!c || !c->owner()) return false;
    // A layer outside 0 to 31 is invisible to queries whatever the mask, and the range test also
    // keeps the shift defined. Contacts differ: there such a layer counts as 0. Layer 3 with mask
    // 8 passes, since 8 >> 3 is 1.
    const int layer = c->owner()->layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Finds a fixture that really contains the point. Box2D reports candidates by bounding box, so the
// exact test is needed. Returning true goes on, false ends the query: with overlapping shapes the
// first one reported wins, in no promised order.
struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    unsigned mask;
    bool triggers;
    b2Fixture* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        if (!queryAccepts(f, mask, triggers) || !f->TestPoint(point)) return true;
        found = f;
        return false;
    }
};

// Box2D reports hits in no particular order. As the returned fraction shortens the ray, a later
// report is nearer than the stored one and may overwrite it.
struct NearestRay final : b2RayCastCallback {
    unsigned mask;
    bool triggers;
    b2Fixture* found = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        if (!queryAccepts(f, mask, triggers)) return -1;  // ignore and go on
        found = f;
        point = p;
        normal = n;
        fraction = frac;
        return frac;  // clip: only nearer hits are reported from now on
    }
};

// Number of ancestors: 0 for a root or null, 2 for a wheel under a car under a root.
int depthOf(const SceneObject* o) {
    int d = 0;
    for (; o && o->parent(); o = o->parent()) ++d;
    return d;
}

// Works because the component's alignment leaves the lowest address bit zero. SayGoodbye must
// strip the tag before using the pointer.
constexpr uintptr_t kFreezeTag = 1;  // low bit of a joint's user data: a freeze joint of a RigidBody2D
}  // namespace

Physics2D::Physics2D() : world_(b2Vec2(0.0f, kGravity)) {
    world_.SetContactListener(&contacts_);
    world_.SetContactFilter(&contacts_);
    world_.SetDestructionListener(this);
    b2BodyDef def;
    def.type = b2_staticBody;
    // A static body at the origin without fixtures. Freeze joints use it as their fixed end, and
    // its pose makes world coordinates equal to its local ones.
    anchor_ = world_.CreateBody(&def);
    previous_ = g_current;
    g_current = this;
}

Physics2D::~Physics2D() {
    // Components outliving the module must not touch the Box2D world that goes with it.
    detachComponents();
    world_.SetDestructionListener(nullptr);
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
    if (g_current == this) g_current = previous_;
}

// Raises closing_ so that later ray casts and point tests return before touching the world, then
// detaches the components.
void Physics2D::engineClosing() {
    closing_ = true;
    detachComponents();
}

// Clears pointers without destroying the Box2D objects, which the world still owns. Afterwards no
// registered component refers to this module or its world.
void Physics2D::detachComponents() {
    for (auto* b : bodies_) {
        b->state_->body = nullptr;
        b->state_->freezeJoint = nullptr;
        b->state_->physics = nullptr;
    }
    for (auto* c : colliders_) {
        c->state_->fixtures.clear();
        c->state_->ownBody = nullptr;
        c->state_->rigidBody = nullptr;
        c->state_->physics = nullptr;
    }
    for (auto* j : joints_) {
        j->state_->joint = nullptr;
        j->state_->physics = nullptr;
    }
    bodies_.clear();
    colliders_.clear();
    joints_.clear();
}

Physics2D& Physics2D::install(Engine& engine) { return engine.addModule(std::make_unique<Physics2D>()); }

Physics2D* Physics2D::current() { return g_current; }

glm::vec2 Physics2D::gravity() const { return toVec2(world_.GetGravity()); }

// ---- registration ----

void Physics2D::addBody(RigidBody2D* b) {
    // Unlike colliders and joints, a body is not checked for being listed already, so it must be
    // added once. Joints are marked too, because one may have been waiting for this body.
    bodies_.push_back(b);
    bodiesUnsorted_ = true;
    structureDirty_ = true;
    jointsDirty_ = true;
}

void Physics2D::removeBody(RigidBody2D* b) {
    // The component must still be alive here: destroying its body calls SayGoodbye, which reaches
    // the component through the joint's user data.
    auto& s = *b->state_;
    if (s.body) {
        // Box2D says goodbye to the body's fixtures and joints, which tells their components.
        world_.DestroyBody(s.body);
        s.body = nullptr;
        s.freezeJoint = nullptr;
    }
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
}

void Physics2D::addCollider(Collider2D* c) {
    // Adding a listed collider again is harmless: it keeps a single entry but is still marked for
    // a rebuild.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
    c->state_->needsBuild = true;
    structureDirty_ = true;
}

void Physics2D::removeCollider(Collider2D* c) {
    // Drops the list entry and nothing else; the collider's fixtures are not destroyed here.
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

void Physics2D::addJoint(WheelJoint2D* j) {
    if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
    jointsDirty_ = true;
}

void Physics2D::removeJoint(WheelJoint2D* j) {
    joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
}

void Physics2D::markSubtreeColliders(SceneObject& root) {
    std::vector<Collider2D*> found;
    root.getAllInChildren<Collider2D>(found, false);
    // Colliders that are not registered with this module are passed over. The marked ones are
    // rebuilt at the next flush, by a step or a query.
    for (auto* c : found)
        if (c->state_->physics == this) {
            c->state_->needsBuild = true;
            structureDirty_ = true;
        }
}

// Box2D calls this for joints that go down with a body, not for an explicit DestroyJoint. A tagged
// pointer leads to the RigidBody2D of a freeze joint, an untagged one to a WheelJoint2D, which is
// queued to be built again.
void Physics2D::SayGoodbye(b2Joint* joint) {
    const uintptr_t p = joint->GetUserData().pointer;
    if (!p) return;
    if (p & kFreezeTag) {
        auto* b = fromUserData<RigidBody2D>(p & ~kFreezeTag);
        b->state_->freezeJoint = nullptr;
        return;
    }
    auto* j = fromUserData<WheelJoint2D>(p);
    j->state_->joint = nullptr;
    jointsDirty_ = true;
}

// Called when a body takes its fixtures with it. The collider must drop the pointer, or it would
// keep one to freed memory.
void Physics2D::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = colliderOf(fixture)) {
        c->forgetFixture(fixture);
        structureDirty_ = true;
    }
}

// ---- the step ----

void Physics2D::step(float dt) {
    // The order matters. The first two calls just mark what changed, flush then builds shapes and
    // masses, and joints follow. Moved objects are carried over last, so the world steps from the
    // poses the game set.
    applyBodyFields();
    watchColliders();
    flush();
    buildJoints();
    teleportMovedObjects();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    writePoses();
    // Delivered after the poses are written, so callbacks see objects where the step left them,
    // and outside Box2D's step, so they may create and destroy.
    contacts_.deliver();
    if (!refused_.empty()) {
        // One log line for all refusals: with 10 objects it gives the count 10, the first eight
        // names and then an ellipsis.
        std::string names;
        for (size_t i = 0; i < refused_.size() && i < 8; ++i) names += (i ? ", " : "") + refused_[i];
        if (refused_.size() > 8) names += ", ...";
        log().warn(
            "physics: refused a non-finite or far-off pose, velocity or force of {} object(s) ({}); "
            "each keeps its last good state",
            refused_.size(), names);
        refused_.clear();
    }
}

void Physics2D::noteRefused(const std::string& objectPath) {
    // An object refused several times before the log line is written is listed once.
    if (std::find(refused_.begin(), refused_.end(), objectPath) == refused_.end()) refused_.push_back(objectPath);
}

void Physics2D::flush() {
    // Covers structural changes alone. A collider's edited scalar field is noticed by
    // watchColliders, so a query made before the next step still sees the old shape.
    if (structureDirty_) buildPending();
}

void Physics2D::applyBodyFields() {
    for (auto* b : bodies_) {
        auto& s = *b->state_;
        b2Body* body = s.body;
        if (!body) continue;
        // The values last handed to Box2D. Setters run on a difference only, since some have side
        // effects: changing the type, for example, drops the body's contacts and resets its mass.
        auto& a = s.applied;
        if (a.bodyType != b->bodyType) {
            body->SetType(b->bodyType == BodyType2D::Dynamic     ? b2_dynamicBody
                          : b->bodyType == BodyType2D::Kinematic ? b2_kinematicBody
                                                                 : b2_staticBody);
            a.bodyType = b->bodyType;
            s.massDirty = true;
        }
        // The assignment inside the call records the new value as applied and passes it on; the
        // lines below do the same.
        if (a.gravityScale != b->gravityScale) body->SetGravityScale(a.gravityScale = b->gravityScale);
        if (a.linearDamping != b->linearDamping) body->SetLinearDamping(a.linearDamping = b->linearDamping);
        if (a.angularDamping != b->angularDamping) body->SetAngularDamping(a.angularDamping = b->angularDamping);
        if (a.continuous != b->continuous) body->SetBullet(a.continuous = b->continuous);
        if (a.freezeRotation != b->freezeRotation) {
            body->SetFixedRotation(a.freezeRotation = b->freezeRotation);  // resets the mass data
            s.massDirty = true;
        }
        if (a.mass != b->mass || a.useAutoMass != b->useAutoMass || a.customCentreOfMass != b->customCentreOfMass ||
            a.centreOfMass != b->centreOfMass) {
            a.mass = b->mass;
            a.useAutoMass = b->useAutoMass;
            a.customCentreOfMass = b->customCentreOfMass;
            a.centreOfMass = b->centreOfMass;
            s.massDirty = true;
        }
        // freezeDirty forces a rebuild even when neither flag has changed.
        if (a.freezeX != b->freezeX || a.freezeY != b->freezeY || s.freezeDirty) {
            a.freezeX = b->freezeX;
            a.freezeY = b->freezeY;
            s.freezeDirty = false;
            rebuildFreeze(*b);
        }
        // Mass is not applied here but in buildPending, after the colliders, because it depends on
        // their finished fixtures.
        if (s.massDirty) structureDirty_ = true;
    }
}

void Physics2D::watchColliders() {
    for (auto* c : colliders_) {
        auto& s = *c->state_;
        // By their bits, at the cost of a few words: a NaN field rebuilds once, not every step.
        if (s.needsBuild) continue;
        // Comparing bits also means that a change from 0.0 to -0.0 triggers a rebuild, though the
        // two compare equal.
        const Collider2D::Key key = c->currentKey();
        if (std::memcmp(key.data(), s.key.data(), sizeof(key)) != 0) {  // NOLINT(bugprone-suspicious-memory-comparison)
            s.needsBuild = true;
            structureDirty_ = true;
        }
    }
}

void Physics2D::buildPending() {
    // Lowered before the work, so that anything raising it during a build gets another pass at the
    // next flush.
    structureDirty_ = false;
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->state_->needsBuild) colliders_[i]->build(*this);
    // Masses come after all shapes. A body component that has no Box2D body yet keeps its
    // massDirty mark for later.
    for (auto* b : bodies_)
        if (b->state_->massDirty && b->state_->body) applyMass(*b);
}

// Takes mass, centre and inertia from the fixtures, then scales the inertia to the wanted mass.
// Say the fixtures give mass 2, centre (1, 0) and inertia 5 about the origin: about the centre
// that is 5 - 2 = 3. A set mass of 4 doubles it to 6, and moving back to the origin gives 6 + 4 =
// 10.
void Physics2D::applyMass(RigidBody2D& b) {
    auto& s = *b.state_;
    s.massDirty = false;
    b2Body* body = s.body;
    if (body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();  // from the fixtures' densities
    const float m0 = body->GetMass();
    const b2Vec2 c0 = body->GetLocalCenter();
    const float i0 = body->GetInertia() - m0 * b2Dot(c0, c0);  // about the centre of mass
    b2MassData md;
    // The floor matters because Box2D replaces a mass of zero or less with 1.
    md.mass = b.useAutoMass ? m0 : std::max(b.mass, 1e-4f);
    // Stays 0 without fixture mass, avoiding a division by zero, and also with fixed rotation. A
    // zero is passed on without the shift to the origin, as Box2D asserts that a positive inertia
    // stays positive once the shift is taken off.
    const float inertia = m0 > 0 ? i0 * md.mass / m0 : 0.0f;
    md.center = b.customCentreOfMass ? toB2(b.centreOfMass) : c0;
    // Box2D wants the inertia about the body origin.
    md.I = inertia > 0 ? inertia + md.mass * b2Dot(md.center, md.center) : 0.0f;
    body->SetMassData(&md);
}

void Physics2D::rebuildFreeze(RigidBody2D& b) {
    auto& s = *b.state_;
    // An explicit DestroyJoint does not call SayGoodbye, so the pointer has to be cleared by hand.
    if (s.freezeJoint) {
        world_.DestroyJoint(s.freezeJoint);
        s.freezeJoint = nullptr;
    }
    if (!s.body || (!b.freezeX && !b.freezeY)) return;
    const b2Vec2 at = s.body->GetPosition();  // the anchor body sits at the origin, unrotated
    b2JointUserData tag;
    tag.pointer = reinterpret_cast<uintptr_t>(&b) | kFreezeTag;
    // With both axes frozen, a revolute joint pins the body's origin and leaves it free to turn.
    if (b.freezeX && b.freezeY) {
        b2RevoluteJointDef def;
        def.bodyA = anchor_;
        def.bodyB = s.body;
        def.localAnchorA = at;
        def.localAnchorB.SetZero();
        def.userData = tag;
        s.freezeJoint = world_.CreateJoint(&def);
    } else {
        // A wheel joint without spring or motor leaves one axis and the rotation free.
        b2WheelJointDef def;
        def.bodyA = anchor_;
        def.bodyB = s.body;
        def.localAnchorA = at;
        def.localAnchorB.SetZero();
        // The axis given is the one that stays free. Freezing X on a body at (3, 2) passes (0, 1):
        // it slides up and down while x is held at 3.
        def.localAxisA = b.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        def.userData = tag;
        s.freezeJoint = world_.CreateJoint(&def);
    }
}

void Physics2D::buildJoints() {
    // Joints that exist get their current settings at each step, whether or not anything is marked
    // dirty.
    for (auto* j : joints_)
        if (j->state_->joint) j->applySettings();
    if (!jointsDirty_) return;
    // Lowered first and raised again by any joint that cannot be built yet, which is thus retried
    // at the next step.
    jointsDirty_ = false;
    for (auto* j : joints_)
        if (!j->state_->joint && !j->tryBuild(*this)) jointsDirty_ = true;  // its bodies are not there yet
}

void Physics2D::teleportMovedObjects() {
    for (auto* b : bodies_) {
        auto& s = *b->state_;
        if (!s.body || !s.body->IsEnabled() || s.noted.holds(b->object())) continue;
        const WorldPose w = worldPose(b->object());
        const glm::vec3 p = w.position;
        const glm::quat q = w.rotation;
        // Exact comparison works because writePoses stores the pose as read back from the object.
        // A NaN compares unequal and so goes on to the check below.
        if (p == s.lastPosition && q == s.lastRotation) {
            s.noted.take();
            continue;
        }
        // Game code moved or turned the object: the body follows and keeps its velocities.
        const float angle = planarAngle(q);
        if (!usablePose(p, q) || !std::isfinite(angle)) {
            // Box2D would assert on it: the object goes back to where its body is.
            b->refuse();
            setWorldPose(b->object(), s.lastPosition, s.lastRotation);
            s.noted.clear();
            continue;
        }
        s.body->SetTransform(b2Vec2(p.x, p.y), angle);
        s.body->SetAwake(true);
        // The whole pose is kept, z and tilt included: Box2D knows neither, and writePoses needs
        // them to restore the object.
        s.lastPosition = p;
        s.lastRotation = q;
        s.noted.take();
        s.lastAngle = angle;
        // The freeze joint is anchored at the old position and would pull the body back there.
        if (b->freezeX || b->freezeY) rebuildFreeze(*b);
    }
    for (auto* c : colliders_) {
        auto& s = *c->state_;
        // Only colliders with a static body of their own are handled here; the others move with
        // their rigid body.
        if (!s.ownBody || s.noted.holds(c->object())) continue;
        const WorldPose w = worldPose(c->object());
        const glm::vec3 p = w.position;
        const glm::quat q = w.rotation;
        if (p == s.lastPosition && q == s.lastRotation) {
            s.noted.take();
            continue;
        }
        if (!usablePose(p, q) || !std::isfinite(planarAngle(q))) {
            c->refusePose();
            continue;
        }
        s.ownBody->SetTransform(b2Vec2(p.x, p.y), planarAngle(q));
        s.lastPosition = p;
        s.lastRotation = q;
        s.noted.take();
    }
}

void Physics2D::writePoses() {
    // Parents before children: a child's world pose is written after its parent has moved. Depths
    // change only with the hierarchy.
    if (bodiesUnsorted_ || sortedAtHierarchy_ != HierarchyVersion::current()) {
        // Depths are refreshed for the whole list, but a list already in order, such as 0, 1, 1,
        // 2, is not sorted again unless a body was added. The stable sort keeps the existing order
        // among equal depths.
        bool sorted = true;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            int d = depthOf(bodies_[i]->owner());
            bodies_[i]->state_->depth = d;
            if (i > 0 && bodies_[i - 1]->state_->depth > d) sorted = false;
        }
        if (!sorted || bodiesUnsorted_) {
            std::stable_sort(bodies_.begin(), bodies_.end(),
                             [](RigidBody2D* a, RigidBody2D* b) { return a->state_->depth < b->state_->depth; });
            bodiesUnsorted_ = false;
        }
        sortedAtHierarchy_ = HierarchyVersion::current();
    }
    for (auto* b : bodies_) {
        auto& s = *b->state_;
        // Where this step began (after any teleport): drawing blends from here to the pose written now.
        s.stepFromPosition = s.lastPosition;
        // Set before the skip below, so a sleeping or static body starts and ends the step at the
        // same pose and does not drift when blended.
        s.stepFromRotation = s.lastRotation;
        b2Body* body = s.body;
        if (!body || !body->IsEnabled() || !body->IsAwake() || body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = body->GetPosition();
        const float a = body->GetAngle();
        SceneObject& o = b->object();
        // Written even when unchanged: a parent written just before may have carried the object.
        setWorldPose(o, glm::vec3(p.x, p.y, s.lastPosition.z), withPlanarAngle(s.lastRotation, s.lastAngle, a));
        s.lastAngle = a;
        // Read back as the object now reports it, so the next step sees only real moves. No body
        // written after this one is an ancestor of it, so this is the pose the step ends with.
        const WorldPose w = worldPose(o);
        // Going through a parent's transform can round the pose. Storing the value written instead
        // would look like a move by game code and teleport the body at the next step.
        s.lastPosition = w.position;
        s.lastRotation = w.rotation;
        s.noted.take();
    }
}

// ---- queries ----

std::optional<RaycastHit2D> Physics2D::raycast(const glm::vec2& origin, const glm::vec2& direction, float length,
                                               unsigned layerMask) {
    const float len2 = direction.x * direction.x + direction.y * direction.y;
    // The negated comparisons also reject NaN, which a plain len2 <= 0 would let through.
    if (!(len2 > 0) || !std::isfinite(len2) || !(length >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return std::nullopt;
    if (closing_) return std::nullopt;
    flush();
    // Normalised, so length is in world units whatever the direction's size: direction (3, 4) and
    // length 10 end the ray at origin + (6, 8).
    const glm::vec2 d = direction / std::sqrt(len2);

    // Box2D's ray cast ignores shapes that contain the start point; the ground probes need those.
    if (Collider2D* inside = overlapPoint(origin, layerMask)) {
        // No surface was crossed, so the hit is the start point with a normal facing back along
        // the ray; fraction and distance keep their initial values.
        RaycastHit2D hit;
        hit.collider.reset(inside);
        hit.point = origin;
        hit.normal = -d;
        return hit;
    }

    const b2Vec2 p1 = toB2(origin), p2 = toB2(origin + d * length);
    // Box2D asserts on a ray without extent. A zero length therefore finds a shape around the
    // origin, handled above, or nothing.
    if (!(b2DistanceSquared(p1, p2) > 0)) return std::nullopt;
    NearestRay rq;
    rq.mask = layerMask;
    rq.triggers = queriesHitTriggers;
    world_.RayCast(&rq, p1, p2);
    if (!rq.found) return std::nullopt;
    RaycastHit2D hit;
    hit.collider.reset(colliderOf(rq.found));
    hit.point = toVec2(rq.point);
    hit.normal = toVec2(rq.normal);
    hit.fraction = rq.fraction;
    // The fraction is relative to the full ray: 0.25 of length 10 is a distance of 2.5.
    hit.distance = rq.fraction * length;
    return hit;
}

Collider2D* Physics2D::overlapPoint(const glm::vec2& point, unsigned layerMask) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || closing_) return nullptr;
    flush();
    PointQuery pq;
    pq.point = toB2(point);
    pq.mask = layerMask;
    pq.triggers = queriesHitTriggers;
    b2AABB box;
    // A box of zero size picks the fixtures whose bounds contain the point; PointQuery then tests
    // the actual shape.
    box.lowerBound = pq.point;
    box.upperBound = pq.point;
    world_.QueryAABB(&pq, box);
    return pq.found ? colliderOf(pq.found) : nullptr;
}

}  // namespace eng
