#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/anim/Animators.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
// Bit for bit (a signed zero is not the same as an unsigned one for what is computed from it).
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison): bits wanted
}
}  // namespace

// Integers set at run time are not copied, so the copy reads the controller's defaults again.
Animator::Animator(const Animator& o)
    : Behaviour(o), controller(o.controller), speed(o.speed), ignoreTimeScale(o.ignoreTimeScale) {}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.op("SetTrigger", &Animator::setTrigger);
    t.op("ResetTrigger", &Animator::resetTrigger);
    t.op("Play", &Animator::play);
}

void Animator::inspect(Inspector& in) {
    in("speed", speed, {0, 100});
    in("ignoreTimeScale", ignoreTimeScale);
    in.readOnly("controller", Value(controller ? controller->name : std::string()));
    in.readOnly("state", Value(currentStateName()));
    in.readOnly("stateTime", Value(time_));
    ValueRecord ints;
    if (controller)
        for (auto& [n, v] : controller->integers()) ints.emplace_back(n, Value(getInteger(n)));
    for (auto& entry : ints_) {
        const auto& name = entry.first;  // a named variable, not a binding: lambdas capture it on every compiler
        if (std::none_of(ints.begin(), ints.end(), [&](auto& p) { return p.first == name; }))
            ints.emplace_back(name, Value(entry.second));
    }
    in.readOnly("integers", Value(std::move(ints)));
}

void Animator::onCreate() { Animators::of(engine()).add(*this); }

// ---- parameters ----

void Animator::setTrigger(const std::string& name) {
    for (auto& t : triggers_)
        if (t.name == name) {
            t.epoch = epoch_;  // fired again: it gets a fresh update to be consumed in
            return;
        }
    triggers_.push_back({name, epoch_});
}

void Animator::resetTrigger(const std::string& name) {
    std::erase_if(triggers_, [&](const Trigger& t) { return t.name == name; });
}

bool Animator::isTriggerSet(const std::string& name) const {
    return std::any_of(triggers_.begin(), triggers_.end(), [&](const Trigger& t) { return t.name == name; });
}

void Animator::setInteger(const std::string& name, int value) {
    for (auto& [n, v] : ints_)
        if (n == name) {
            v = value;
            return;
        }
    ints_.emplace_back(name, value);
}

// A value set here hides the controller's default even when it is 0: with a default of 3,
// setInteger(name, 0) makes this return 0.
int Animator::getInteger(const std::string& name) const {
    for (auto& [n, v] : ints_)
        if (n == name) return v;
    if (controller)
        for (auto& [n, v] : controller->integers())
            if (n == name) return v;
    return 0;
}

// ---- states ----

bool Animator::play(const std::string& state) {
    if (!controller) return false;
    int i = controller->findState(state);
    if (i < 0) return false;
    enter(i);
    return true;
}

std::string Animator::currentStateName() const {
    if (!controller || state_ < 0 || size_t(state_) >= controller->states().size()) return {};
    return controller->states()[size_t(state_)].name;
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    justEntered_ = true;
    ++entries_;
    boundClip_.reset();
    bindings_.clear();
    slots_.clear();
}

bool Animator::conditionsHold(const AnimTransition& t) const {
    for (auto& c : t.conditions) {
        using K = AnimCondition::Kind;
        if (c.kind == K::Trigger) {
            // Most frames no trigger is set: no name is compared then.
            if (triggers_.empty() || !isTriggerSet(c.name)) return false;
            continue;
        }
        int v = getInteger(c.name);
        bool ok = (c.kind == K::IntEquals && v == c.value) || (c.kind == K::IntNotEquals && v != c.value) ||
                  (c.kind == K::IntGreater && v > c.value) || (c.kind == K::IntLess && v < c.value);
        if (!ok) return false;
    }
    return true;
}

const AnimTransition* Animator::pick(bool atClipEnd) const {
    // Most frames no trigger is set and nothing leaves the state on integers alone.
    if (!atClipEnd && triggers_.empty() && controller->waitsForTrigger(state_)) return nullptr;
    const auto& all = controller->transitions();
    for (size_t i : controller->transitionsFrom(state_)) {
        const AnimTransition& t = all[i];
        if (t.atClipEnd != atClipEnd) continue;
        if (t.to < 0 || size_t(t.to) >= controller->states().size()) continue;
        if (t.from == AnimTransition::kAnyState) {
            if (t.to == state_ && !t.canTransitionToSelf) continue;
        } else if (t.from != state_) {
            continue;
        }
        // A transition without any condition is only meaningful at a clip end.
        if (t.conditions.empty() && !atClipEnd) continue;
        if (conditionsHold(t)) return &t;
    }
    return nullptr;
}

// Only the triggers named by the chosen transition are used up; others stay set until they expire.
void Animator::take(const AnimTransition& t) {
    for (auto& c : t.conditions)
        if (c.kind == AnimCondition::Kind::Trigger) resetTrigger(c.name);
    enter(t.to);
}

bool Animator::fireEvents(double from, double to) {
    const auto& clip = controller->states()[size_t(state_)].clip;
    if (!clip || clip->events.empty()) return true;
    // Hold the clip: an event may replace the controller or the state.
    AnimationClipRef keepClip = clip;
    uint64_t entries = entries_;
    for (const auto& e : keepClip->events) {
        // The open start keeps an event from firing twice: one at 0.5 fires in the step (0.4, 0.5]
        // and not in (0.5, 0.6].
        if (!(e.time > from && e.time <= to)) continue;
        object().sendMessage(e.operation, e.arg);
        if (!alive() || !isActiveAndEnabled() || entries_ != entries) return false;
    }
    return true;
}

void Animator::clearOldTriggers() {
    if (triggers_.empty()) return;
    std::erase_if(triggers_, [&](const Trigger& t) { return t.epoch < epoch_; });
}

void Animator::advance(double dt) {
    if (!isActiveAndEnabled() || !controller || controller->states().empty()) {
        // Held: nothing moves, but triggers still get only one update to be used in.
        ++epoch_;
        clearOldTriggers();
        return;
    }
    AnimatorControllerRef keep = controller;
    if (state_ < 0 || size_t(state_) >= controller->states().size())
        enter(std::clamp(controller->defaultState(), 0, int(controller->states().size()) - 1));

    if (const AnimTransition* t = pick(false)) take(*t);
    // Triggers fired from here on (by events, later frame steps) wait for the next update.
    ++epoch_;

    const AnimState& st = controller->states()[size_t(state_)];
    double length = st.clip ? std::max(0.0f, st.clip->length) : 0.0;
    bool loop = st.clip && st.clip->loop && length > 0;
    double prev = justEntered_ ? -1.0 : time_;  // events at 0 fire on entry
    justEntered_ = false;
    double now = time_ + std::max(0.0, dt * double(speed) * double(st.speed));
    bool ended = false;
    bool interrupted = false;
    if (loop) {
        // Fire each wrapped cycle's events, then keep the remainder. A step of more than a few cycles
        // (a huge speed or time scale) fires a few cycles' events and drops the rest: counting down a
        // huge time by one cycle's length would never end.
        constexpr int kMostCycles = 4;
        for (int cycles = 0; now >= length && !interrupted; ++cycles) {
            if (cycles == kMostCycles) {
                now = std::fmod(now, length);
                break;
            }
            interrupted = !fireEvents(prev, length);
            ended = true;
            now -= length;
            prev = 0;
        }
        if (!interrupted) interrupted = !fireEvents(prev, now);
        if (!interrupted) time_ = now;
    } else {
        bool wasAtEnd = time_ >= length && prev >= 0;
        now = std::min(now, length);
        interrupted = !fireEvents(prev, now);
        if (!interrupted) {
            time_ = now;
            ended = time_ >= length && !wasAtEnd;
        }
    }
    if (!alive()) return;
    if (!interrupted && ended && isActiveAndEnabled())
        if (const AnimTransition* t = pick(true)) take(*t);
    if (isActiveAndEnabled()) applyPose();
    clearOldTriggers();
}

void Animator::bind(const AnimationClipRef& clip) {
    const auto& tracks = clip->tracks;
    boundClip_ = clip;
    bindings_.assign(tracks.size(), Binding{});
    slots_.clear();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        SceneObject* o = track.path.empty() ? &object() : object().findPath(track.path);
        Binding& b = bindings_[i];
        b.target.reset(o);
        b.found = o != nullptr;
        b.constant = std::all_of(track.keys.begin(), track.keys.end(),
                                 [&](const Keyframe& k) { return sameBits(k.value, track.keys.front().value); });
        size_t slot = 0;
        while (slot < slots_.size() && bindings_[slots_[slot].first].target.get() != o) ++slot;
        if (slot == slots_.size()) slots_.push_back(Slot{i, {}, true, false, 0});
        slots_[slot].tracks.push_back(i);
        slots_[slot].constant = slots_[slot].constant && b.constant;
    }
}

void Animator::applyPose() {
    const AnimState& st = controller->states()[size_t(state_)];
    if (!st.clip) return;
    const auto& tracks = st.clip->tracks;
    if (st.clip != boundClip_ || bindings_.size() != tracks.size()) bind(st.clip);
    // One object at a time: its components gathered from its tracks in order (several tracks on one
    // rotation compose), then written. Objects do not share components, so the order of objects
    // does not matter.
    const float t = float(time_);
    const bool timeMoved = !sameBits(t, sampledAt_);
    sampledAt_ = t;
    for (Slot& slot : slots_) {
        Binding& b = bindings_[slot.first];
        SceneObject* o = b.target.get();
        if (!o) continue;  // gone (or never found): its tracks are skipped
        // Visited again only when something else set its pose or a sample changed: otherwise writing
        // the same samples over the pose they made would give the same bits.
        bool changed = !slot.visited || o->localPoseTick() != slot.leftAt;
        if (!slot.visited || (timeMoved && !slot.constant))
            for (size_t i : slot.tracks) {
                Binding& tb = bindings_[i];
                if (tb.sampled && tb.constant) continue;
                const float v = tracks[i].sample(t);
                changed = changed || !tb.sampled || !sameBits(v, tb.value);
                tb.value = v;
                tb.sampled = true;
            }
        if (!changed) continue;
        glm::vec3 pos = o->localPosition(), scale = o->localScale();
        glm::vec3 rot = b.wrote && o->localRotation() == b.written ? b.euler : o->localEulerAngles();
        bool p = false, r = false, s = false;
        for (size_t i : slot.tracks) {
            const int prop = int(tracks[i].property);
            const float v = bindings_[i].value;
            if (prop < 3) {
                pos[prop] = v;
                p = true;
            } else if (prop < 6) {
                rot[prop - 3] = v;
                r = true;
            } else {
                scale[prop - 6] = v;
                s = true;
            }
        }
        if (p) o->setLocalPosition(pos);
        // A held pose asks for the angles it wrote last: the rotation already is those angles, and
        // turning them into a rotation again (sines and cosines) would give the same bits.
        const bool held = b.wrote && sameBits(b.euler, rot) && sameBits(o->localRotation(), b.written);
        if (r && !held) {
            o->setLocalEulerAngles(rot);
            b.wrote = true;
            b.written = o->localRotation();
            b.euler = rot;
        }
        if (s) o->setLocalScale(scale);
        slot.visited = true;
        slot.leftAt = o->localPoseTick();
    }
}

}  // namespace eng
