/*
 * Keeps a tree of objects whose local pose is the stored truth and whose world pose is derived on
 * demand. World setters convert into the parent's space and go through the local setters; world
 * getters compose down from the root and keep the result until a pose on the way up or the
 * hierarchy changes. Structural changes go through the World when there is one, and are made
 * directly on detached trees.
 */
#include "engine/core/SceneObject.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// Degrees in [0, 360), as editors show them.
float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in a float.
    if (w >= 360.0f) w = 0;
    // Clean up values like 359.99997 that come from round trips through quaternions.
    if (std::fabs(w - std::round(w)) < 1e-4f) w = std::round(w);
    // The rounding above can give 360 again: 359.99997 becomes 360, then 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

glm::quat quatFromEuler(const glm::vec3& deg) {
    glm::vec3 r = glm::radians(deg);
    // z first, then x, then y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Extracts in the order quatFromEuler composes (y, x, z), so the angles rebuild the same rotation;
// the result is returned as x, y, z.
glm::vec3 eulerFromQuat(const glm::quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

// eulerFromQuat's z alone, by the same steps as the library's extraction (so the same bits) without
// the x angle's: the bikes read their tilt every physics step.
float eulerZFromQuat(const glm::quat& q) {
    const glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    // t1 is the y angle. Undoing it in the next steps leaves sin z and cos z for the second atan2;
    // for a pure 30 degree z turn t1 is 0 and t3 comes from 0.5 and 0.866.
    const float t1 = glm::atan2<float, glm::defaultp>(m[2][0], m[2][2]);
    const float s1 = glm::sin(t1), c1 = glm::cos(t1);
    const float t3 = glm::atan2<float, glm::defaultp>(s1 * m[1][2] - c1 * m[1][0], c1 * m[0][0] - s1 * m[0][2]);
    return wrapDegrees(glm::degrees(t3));
}
}  // namespace

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}
SceneObject::~SceneObject() = default;

// Looks at direct children only; among living children of the same name the earliest in the list
// wins.
SceneObject* SceneObject::childNamed(const std::string& n) const {
    for (auto& c : children_)
        if (c->alive() && c->name == n) return c.get();
    return nullptr;
}

// Walks down from this object one name at a time. Empty parts are skipped, so "a//b" equals "a/b"
// and an empty path gives this object itself.
SceneObject* SceneObject::findPath(const std::string& path) const {
    const SceneObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) cur = cur->childNamed(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

// An object counts as its own ancestor, which also makes setParent refuse to put an object under
// itself.
bool SceneObject::isAncestorOf(const SceneObject* o) const {
    for (; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void SceneObject::setParent(SceneObject* p, bool keepWorldPose) {
    if (p == parent_) return;
    if (p && isAncestorOf(p)) {
        log().error("cannot move '{}' under its own descendant '{}'", path(), p->path());
        return;
    }
    // Read before relinking, because these getters go through the current parent.
    glm::vec3 pos = position();
    glm::quat rot = rotation();
    glm::vec3 scl = lossyScale();
    if (world_) {
        world_->attachChild(p, world_->detach(this));
    } else {
        // Detached trees (templates) reparent without a world.
        std::shared_ptr<SceneObject> self;
        if (parent_) {
            auto& sib = parent_->children_;
            for (auto it = sib.begin(); it != sib.end(); ++it)
                if (it->get() == this) {
                    // Take a share before the erase: the parent's list may hold the only one, and
                    // erasing it would destroy this object in mid-move.
                    self = *it;
                    sib.erase(it);
                    break;
                }
        } else {
            self = std::static_pointer_cast<SceneObject>(shared_from_this());
        }
        parent_ = p;
        if (p) p->children_.push_back(self);
        // Invalidates kept world poses, which are tied to this count.
        HierarchyVersion::changed();
    }
    if (keepWorldPose) {
        setPosition(pos);
        setRotation(rot);
        // World scale is the product of scales up the tree, so it is divided by the new parent's:
        // a world scale of 2 under a parent of 4 becomes 0.5 locally. On an axis where the
        // parent's scale is 0, the world value is used as it is.
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        setLocalScale(
            {ps.x != 0 ? scl.x / ps.x : scl.x, ps.y != 0 ? scl.y / ps.y : scl.y, ps.z != 0 ? scl.z / ps.z : scl.z});
    }
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    HierarchyVersion::activityChanged();
    // Without a world, or once destroyed, only the flag and the activity count change.
    if (!world_ || destroyed_) return;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    if (!parentActive) return;  // nothing changes in the hierarchy
    if (on)
        world_->activateTree(this);
    else
        world_->deactivateTree(this);
}

glm::vec3 SceneObject::localEulerAngles() const { return eulerFromQuat(localRotation_); }
float SceneObject::localEulerZ() const { return eulerZFromQuat(localRotation_); }
void SceneObject::setLocalEulerAngles(const glm::vec3& d) { setLocalRotation(quatFromEuler(d)); }

// Tells whether a value kept at `tick` is still good. Tick 0 means nothing was kept. Any
// ancestor's later pose makes it stale: kept at 10, a parent posed at 12 fails, one posed at 10
// passes.
bool SceneObject::keptHolds(uint64_t tick, uint64_t hierarchy) const {
    if (tick == 0 || hierarchy != HierarchyVersion::current()) return false;
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->posedAt_ > tick) return false;
    return true;
}

glm::mat4 SceneObject::localToWorldMatrix() const {
    if (keptHolds(matrixKeptAt_, matrixKeptHierarchy_)) return matrix_;
    // Scale applies first, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    matrix_ = parent_ ? parent_->localToWorldMatrix() * m : m;
    matrixKeptAt_ = poseTicks_;
    matrixKeptHierarchy_ = HierarchyVersion::current();
    return matrix_;
}

// The reference points at this object's kept pose, which a later call may overwrite; copy it if
// poses are about to change.
const SceneObject::Pose& SceneObject::keptPose() const {
    if (keptHolds(poseKeptAt_, poseKeptHierarchy_)) return pose_;
    if (!parent_) {
        pose_ = {localPosition_, localRotation_, localScale_};
    } else {
        // Composed as position, rotation and scale rather than 4x4 matrices: this is the hot path of
        // physics sync, ray casts and interface layout, and it agrees with the matrix product except
        // under a rotated parent with non-uniform scale (where a single scale cannot describe the
        // result anyway).
        const Pose& p = parent_->keptPose();
        // With an unrotated parent at (10, 0, 0) of scale 2, a child at local (1, 0, 0) lands at
        // (12, 0, 0).
        pose_ = {p.position + p.rotation * (p.scale * localPosition_), p.rotation * localRotation_,
                 p.scale * localScale_};
    }
    poseKeptAt_ = poseTicks_;
    poseKeptHierarchy_ = HierarchyVersion::current();
    return pose_;
}

glm::vec3 SceneObject::position() const { return parent_ ? keptPose().position : localPosition_; }

void SceneObject::setPosition(const glm::vec3& world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

glm::quat SceneObject::rotation() const { return parent_ ? keptPose().rotation : localRotation_; }

void SceneObject::setRotation(const glm::quat& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left; normalizing
    // keeps rounding error from building up.
    setLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world);
}

glm::vec3 SceneObject::eulerAngles() const { return eulerFromQuat(rotation()); }
float SceneObject::eulerZ() const { return eulerZFromQuat(rotation()); }
void SceneObject::setEulerAngles(const glm::vec3& d) { setRotation(quatFromEuler(d)); }

glm::vec3 SceneObject::lossyScale() const { return parent_ ? keptPose().scale : localScale_; }

glm::vec3 SceneObject::transformPoint(const glm::vec3& local) const {
    const Pose& p = keptPose();
    return p.position + p.rotation * (p.scale * local);
}

// Undoes transformPoint in reverse order: position, rotation, scale. An axis of zero scale yields
// 0 instead of dividing by zero, so setPosition under such a parent cannot reach the requested
// point on that axis.
glm::vec3 SceneObject::inverseTransformPoint(const glm::vec3& world) const {
    const Pose& p = keptPose();
    glm::vec3 v = glm::inverse(p.rotation) * (world - p.position);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, p.scale.x), div(v.y, p.scale.y), div(v.z, p.scale.z)};
}

// Rotation only: position and scale do not affect a direction.
glm::vec3 SceneObject::transformDirection(const glm::vec3& local) const { return rotation() * local; }

void SceneObject::attach(std::shared_ptr<Behaviour> b) {
    // The owner is set before the world is told of the behaviour, and the raw pointer is taken
    // before the move empties `b`.
    b->owner_ = this;
    Behaviour* added = b.get();
    behaviours_.push_back(std::move(b));
    HierarchyVersion::changed();
    if (world_) world_->onBehaviourAttached(added);
}

Behaviour* SceneObject::getByTypeName(const std::string& type) const {
    for (auto& b : behaviours_)
        if (b->alive() && type == b->typeName()) return b.get();
    return nullptr;
}

bool SceneObject::sendMessage(const std::string& op, const OpArg& arg) {
    bool any = false;
    // A handler may add or remove behaviours: walk a snapshot.
    auto snapshot = behaviours_;
    // The snapshot's shares keep removed behaviours in memory, and the alive() test skips those
    // destroyed by an earlier handler. Behaviours added during the walk do not get this message.
    for (auto& b : snapshot)
        if (b->alive() && b->hasOp(op)) {
            b->call(op, arg);
            any = true;
        }
    return any;
}

}  // namespace eng
