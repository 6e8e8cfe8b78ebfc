/*
 * Turns the poses at the two ends of a physics step into world-space moves for drawing. Bodies
 * supply their own step poses, while `physicsStep` notes those of tracked objects. `correction`
 * blends either kind by the current step fraction; `prepare` stores the results for a frame and
 * `prepared` looks them up. `drawnPosition` calls `correction` afresh, so it does not depend on
 * `prepare`.
 */
#include "engine/render/PoseBlend.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"

namespace eng {

namespace {
// The drawn pose lies `f` of the way from the step's start to its end; the move carries the object
// from where it is (the end) to there. An object no longer at the step's end was moved by game code
// since: it is drawn where it is.
glm::mat4 blendMove(const glm::vec3& fromP, const glm::quat& fromR, const glm::vec3& toP, const glm::quat& toR,
                    const SceneObject& o, float f) {
    const SceneObject::Pose now = o.worldPose();
    // The comparison is exact: the smallest change since the step counts as a move by game code
    // and gives identity.
    if (now.position != toP || now.rotation != toR || (fromP == toP && fromR == toR)) return glm::mat4(1.0f);
    const glm::vec3 p = fromP + (toP - fromP) * f;
    const glm::quat r = glm::slerp(fromR, toR, f);
    const glm::quat turn = r * glm::inverse(toR);
    glm::mat4 m = glm::mat4_cast(turn);
    // `turn` rotates about the world origin, so the translation must also bring the turned `toP`
    // to `p`. Without rotation, going from x = 0 to 10 at f = 0.25 gives p = 2.5 and a shift of
    // -7.5.
    m[3] = glm::vec4(p - turn * toP, 1.0f);
    return m;
}

float fraction() { return Engine::exists() ? float(Engine::current().time().stepFraction()) : 0.0f; }
}  // namespace

PoseBlend& PoseBlend::install(Engine& engine) { return engine.addModule(std::make_unique<PoseBlend>()); }

PoseBlend* PoseBlend::current() { return Engine::exists() ? Engine::current().module<PoseBlend>() : nullptr; }

void PoseBlend::track(SceneObject& object) {
    // A repeated call keeps the existing entry and its noted poses.
    if (trackedEntry(object)) return;
    Tracked t;
    t.object.reset(&object);
    tracked_.push_back(t);
}

const PoseBlend::Tracked* PoseBlend::trackedEntry(const SceneObject& object) const {
    for (const auto& t : tracked_)
        if (t.object.get() == &object) return &t;
    return nullptr;
}

void PoseBlend::physicsStep(double /*dt*/) {
    // Entries whose object is gone are dropped first, because the loop below dereferences each
    // handle.
    tracked_.erase(std::remove_if(tracked_.begin(), tracked_.end(), [](const Tracked& t) { return !t.object; }),
                   tracked_.end());
    for (auto& t : tracked_) {
        const SceneObject& o = *t.object;
        if (!o.activeInHierarchy()) {
            t.noted = false;  // shown again later: drawn where it then is
            continue;
        }
        const SceneObject::Pose now = o.worldPose();
        // The last end becomes the new start. The first step after activation has no earlier pose,
        // so both ends are equal: x = 3 then 5 gives 3 to 3, then 3 to 5.
        t.fromPosition = t.noted ? t.toPosition : now.position;
        t.fromRotation = t.noted ? t.toRotation : now.rotation;
        t.toPosition = now.position;
        t.toRotation = now.rotation;
        t.noted = true;
    }
}

void PoseBlend::sceneUnloading() {
    tracked_.clear();
    // The keys are plain addresses, which a later object could reuse.
    prepared_.clear();
}

std::optional<glm::mat4> PoseBlend::correction(const SceneObject& object) const {
    const float f = fraction();
    // A non-static body takes precedence over tracking, even when it has no step poses yet. An
    // object with a static body can still be blended through `track`.
    if (const auto* body = object.get<RigidBody2D>(); body && body->bodyType != BodyType2D::Static) {
        auto s = body->stepPoses();
        if (!s) return std::nullopt;
        return blendMove(s->fromPosition, s->fromRotation, s->toPosition, s->toRotation, object, f);
    }
    const Tracked* t = trackedEntry(object);
    if (!t || !t->noted) return std::nullopt;
    return blendMove(t->fromPosition, t->fromRotation, t->toPosition, t->toRotation, object, f);
}

void PoseBlend::prepare() {
    prepared_.clear();
    if (auto* physics = Physics2D::current())
        for (const RigidBody2D* b : physics->bodies())
            if (b->owner() && b->bodyType != BodyType2D::Static)
                if (auto c = correction(b->object())) prepared_.emplace(&b->object(), *c);
    // For a tracked object already entered through its body, `emplace` keeps the first entry.
    for (const auto& t : tracked_)
        if (const SceneObject* o = t.object.get())
            if (auto c = correction(*o)) prepared_.emplace(o, *c);
}

// The pointer lasts only until the next `prepare` or scene unload clears the map.
const glm::mat4* PoseBlend::prepared(const SceneObject& object) const {
    if (prepared_.empty()) return nullptr;
    auto it = prepared_.find(&object);
    return it == prepared_.end() ? nullptr : &it->second;
}

glm::vec3 PoseBlend::drawnPosition(const SceneObject& object) {
    const glm::vec3 p = object.position();
    const PoseBlend* blend = current();
    if (!blend) return p;
    // The nearest blended object ends the walk even if its move is identity, so moves of objects
    // further up are not added.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto c = blend->correction(*o)) return glm::vec3(*c * glm::vec4(p, 1.0f));
    return p;
}

}  // namespace eng
