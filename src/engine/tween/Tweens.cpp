/*
 * Changes an object's scale or position over time, or feeds a changing number to a callback.
 * Starters fill in a Tween and pass it to add, which finishes zero-length ones on the spot and
 * queues the rest; afterLateFrame then steps them through advance, which calls begin at the start
 * and apply for the value. During that walk new tweens wait in incoming_ and ended ones are merely
 * marked done, so tweens_ keeps its shape until the walk is over.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

namespace {
// Negative, infinite and NaN times become 0, which makes the tween an immediate assignment or
// drops its delay.
double sanitizeTime(double t) { return std::isfinite(t) && t > 0 ? t : 0.0; }
// Axes 0, 1 and 2 are bits X, Y and Z, so mask 5 selects x and z.
bool hasAxis(unsigned mask, int axis) { return (mask >> axis) & 1u; }
}  // namespace

Tweens& Tweens::of(Engine& engine) {
    // The first call creates the module in the engine, and later calls find that same one.
    if (auto* t = engine.module<Tweens>()) return *t;
    return engine.addModule(std::make_unique<Tweens>(engine));
}

// ---- starters ----

TweenId Tweens::startTransform(SceneObject& obj, Kind kind, Mode mode, glm::vec3 v, double time, TweenOptions opt) {
    Tween t;
    t.kind = kind;
    t.mode = mode;
    t.target.reset(&obj);
    t.owned = true;
    t.duration = sanitizeTime(time);
    t.remainingDelay = sanitizeTime(opt.delay);
    // The delay has to be read before this move, which empties opt.
    t.opt = std::move(opt);
    Tweens& self = of(engine());
    if (mode == Mode::From) {
        // The object jumps to `v` now and returns to where it is now.
        t.to = self.read(t);
        // Starting from equal ends leaves axes outside the mask with no distance to cover.
        t.from = t.to;
        for (int a = 0; a < 3; ++a)
            if (hasAxis(t.opt.axes, a)) t.from[a] = v[a];
        // Puts the object at its starting value at once, even when a delay still has to pass.
        self.apply(t, 0.0);
    } else {
        // To and By tweens keep just the request here. Their ends are read in begin, after the
        // delay, so they start from wherever the object is by then.
        t.amount = v;
    }
    return self.add(std::move(t));
}

TweenId Tweens::scaleTo(SceneObject& o, glm::vec3 v, double time, TweenOptions opt) {
    return startTransform(o, Kind::Scale, Mode::To, v, time, std::move(opt));
}
TweenId Tweens::scaleFrom(SceneObject& o, glm::vec3 v, double time, TweenOptions opt) {
    return startTransform(o, Kind::Scale, Mode::From, v, time, std::move(opt));
}
TweenId Tweens::scaleBy(SceneObject& o, glm::vec3 v, double time, TweenOptions opt) {
    return startTransform(o, Kind::Scale, Mode::By, v, time, std::move(opt));
}
TweenId Tweens::moveTo(SceneObject& o, glm::vec3 v, double time, TweenOptions opt) {
    return startTransform(o, Kind::Move, Mode::To, v, time, std::move(opt));
}
TweenId Tweens::moveFrom(SceneObject& o, glm::vec3 v, double time, TweenOptions opt) {
    return startTransform(o, Kind::Move, Mode::From, v, time, std::move(opt));
}
TweenId Tweens::moveBy(SceneObject& o, glm::vec3 v, double time, TweenOptions opt) {
    return startTransform(o, Kind::Move, Mode::By, v, time, std::move(opt));
}

TweenId Tweens::value(SceneObject* owner, double from, double to, double time, TweenOptions opt,
                      std::function<void(double)> onUpdate) {
    Tween t;
    t.kind = Kind::Value;
    // Without an owner, no object's destruction or inactivity affects the tween.
    if (owner) {
        t.target.reset(owner);
        t.owned = true;
    }
    t.duration = sanitizeTime(time);
    t.remainingDelay = sanitizeTime(opt.delay);
    t.opt = std::move(opt);
    // The blend is done here in double, so the last call receives exactly `to` (or `from`).
    t.onUpdate = [from, to, fn = std::move(onUpdate)](double k) {
        // An overshooting curve goes past the ends: from 10 to 20 with k = 1.1 passes 21.
        if (fn) fn(k == 1.0 ? to : (k == 0.0 ? from : from + (to - from) * k));
    };
    return of(engine()).add(std::move(t));
}

TweenId Tweens::add(Tween t) {
    t.id = nextId_++;
    // Copied out because t is moved from below.
    TweenId id = t.id;
    // A tween of 0 s without delay is a plain assignment: do it now.
    if (t.remainingDelay == 0 && t.duration == 0) {
        if (!t.owned || t.target) {
            begin(t);
            // begin has already run, so advance goes straight to the end value. onComplete is thus
            // called before the starter returns the id.
            advance(t, 0.0);
        }
        return id;
    }
    (updating_ ? incoming_ : tweens_).push_back(std::move(t));
    return id;
}

// ---- control ----

void Tweens::stop(TweenId id) {
    // Marking instead of erasing lets a tween's callback stop any tween, itself included, during
    // the walk. The target stays at its last value and onComplete is not called.
    Tweens& self = of(engine());
    for (auto* list : {&self.tweens_, &self.incoming_})
        for (auto& t : *list)
            if (t.id == id) t.done = true;
}

void Tweens::stopAll(const SceneObject& obj) {
    // Value tweens without an owner match no object and keep running.
    Tweens& self = of(engine());
    for (auto* list : {&self.tweens_, &self.incoming_})
        for (auto& t : *list)
            if (t.owned && t.target.get() == &obj) t.done = true;
}

bool Tweens::isTweening(const SceneObject& obj) {
    Tweens& self = of(engine());
    for (auto* list : {&self.tweens_, &self.incoming_})
        for (auto& t : *list)
            if (!t.done && t.owned && t.target.get() == &obj) return true;
    return false;
}

size_t Tweens::count() const {
    size_t n = 0;
    // Tweens started during the walk count already, and those marked but not yet erased no longer
    // do.
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list) n += t.done ? 0 : 1;
    return n;
}

// ---- the frame ----

glm::vec3 Tweens::read(const Tween& t) const {
    SceneObject* o = t.target.get();
    // The zero is never written to an object, as apply checks the target itself.
    if (!o) return glm::vec3(0.0f);
    if (t.kind == Kind::Scale) return o->localScale();
    return t.opt.space == TweenSpace::World ? o->position() : o->localPosition();
}

void Tweens::begin(Tween& t) {
    t.started = true;
    // A From tween fixed both ends when it was started, and a value tween holds its ends inside
    // onUpdate.
    if (t.kind == Kind::Value || t.mode == Mode::From) return;
    t.from = read(t);
    t.to = t.from;
    for (int a = 0; a < 3; ++a) {
        if (!hasAxis(t.opt.axes, a)) continue;
        // By multiplies a scale but adds to a position: from 1.5 by 2 ends at 3 for a scale and
        // 3.5 for a move.
        if (t.mode == Mode::To)
            t.to[a] = t.amount[a];
        else if (t.kind == Kind::Scale)
            t.to[a] = t.from[a] * t.amount[a];
        else
            t.to[a] = t.from[a] + t.amount[a];
    }
}

bool Tweens::apply(Tween& t, double k) {
    if (t.kind == Kind::Value) {
        // A value tween whose owner is gone ends without another call.
        if (t.owned && !t.target) return false;
        t.onUpdate(k);
        return true;
    }
    SceneObject* o = t.target.get();
    if (!o) return false;
    // Reads the current value on each step so that axes outside the mask keep whatever other code
    // has set meanwhile.
    glm::vec3 v = read(t);
    for (int a = 0; a < 3; ++a) {
        if (!hasAxis(t.opt.axes, a)) continue;
        // Exact end values at k = 0 and 1, whatever the float rounding of the blend.
        if (k == 1.0)
            v[a] = t.to[a];
        else if (k == 0.0)
            v[a] = t.from[a];
        else
            v[a] = float(t.from[a] + (double(t.to[a]) - t.from[a]) * k);
    }
    if (t.kind == Kind::Scale)
        o->setLocalScale(v);
    else if (t.opt.space == TweenSpace::World)
        o->setPosition(v);
    else
        o->setLocalPosition(v);
    return true;
}

bool Tweens::advance(Tween& t, double dt) {
    if (!t.started) {
        t.remainingDelay -= dt;
        // The small tolerance keeps rounding in the summed frame times from costing an extra
        // frame.
        if (t.remainingDelay > 1e-12) return true;
        // With 0.01 s of delay left and a frame of 0.016 s, the tween begins 0.006 s in.
        dt = -t.remainingDelay;  // the part of this frame after the delay ended
        t.remainingDelay = 0;
        begin(t);
    }
    t.elapsed += dt;
    if (t.opt.loop == TweenLoop::PingPong && t.duration > 0) {
        // For a duration of 2 s, 5 s is 2.5 legs, an even leg with p = 0.5; 3.5 s is 1.75 legs, an
        // odd leg with p = 1 - 0.75 = 0.25.
        double legs = t.elapsed / t.duration;
        double leg = std::floor(legs);
        double frac = legs - leg;
        // Odd legs retrace the curve backwards, so the motion is continuous at the turns.
        double p = (std::fmod(leg, 2.0) == 0.0) ? frac : 1.0 - frac;
        return apply(t, ease(t.opt.ease, p));
    }
    // A ping-pong of 0 s also arrives here and completes, since it has no legs to divide by.
    // Progress is set to 1 outright, so a long last frame still lands on the curve's end value.
    bool finished = t.duration == 0 || t.elapsed >= t.duration - 1e-12;
    double p = finished ? 1.0 : t.elapsed / t.duration;
    if (!apply(t, ease(t.opt.ease, p))) return false;
    if (finished) {
        // Marked before the callback, so isTweening called from inside it no longer counts this
        // tween.
        t.done = true;
        if (t.opt.onComplete) {
            // Runs from a local, so the function being called does not live in the tween's record.
            auto cb = std::move(t.opt.onComplete);
            cb();
        }
        return false;
    }
    return true;
}

void Tweens::afterLateFrame() {
    const Time& time = engine_.time();
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (t.done) continue;
        if (t.owned) {
            SceneObject* o = t.target.get();
            if (!o) {
                t.done = true;  // its object was destroyed: end quietly
                continue;
            }
            // No time is counted while waiting, neither delay nor elapsed, so the tween resumes
            // where it paused.
            if (!o->activeInHierarchy() && !t.opt.runWhileInactive) continue;
        }
        double dt = t.opt.ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime();
        // `t` stays valid: starters called from callbacks go to incoming_, never to tweens_.
        if (!advance(t, dt)) t.done = true;
    }
    updating_ = false;
    // Erasing has to wait until here, because it shifts the elements the walk indexes.
    std::erase_if(tweens_, [](const Tween& t) { return t.done; });
    // Tweens started during the walk get their first step in the next frame; those stopped
    // meanwhile are dropped.
    for (auto& t : incoming_)
        if (!t.done) tweens_.push_back(std::move(t));
    incoming_.clear();
}

// Owned tweens are left alone: if their object goes, afterLateFrame finds the target empty and
// ends them, and if it survives they carry on. Marked tweens in incoming_ are dropped when that
// list is merged.
void Tweens::sceneUnloading() {
    // Objects that do not survive the load are about to go; ownerless value tweens go with the scene.
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t.owned) t.done = true;
    // A load started from a tween's callback must not pull the list from under the walk.
    if (!updating_) std::erase_if(tweens_, [](const Tween& t) { return t.done; });
}

}  // namespace eng
