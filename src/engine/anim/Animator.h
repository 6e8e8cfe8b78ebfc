#pragma once
// An animation state machine on one object: plays the clip of its current state onto the local
// transforms of the object's descendants, follows the controller's transitions on triggers, integer
// parameters and clip ends, and calls clip events as named operations on its own object's behaviours.
// The Animators module advances every animator once per frame, after the frame updates, in game time
// (the time scale applies) unless `ignoreTimeScale` is set. A disabled animator holds its pose.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {

class SceneObject;

class Animator : public Behaviour {
    ENGINE_BEHAVIOUR(Animator)
public:
    Animator() = default;
    /// A copy shares the controller and keeps the settings, but starts afresh in the default state.
    Animator(const Animator& o);

    AnimatorControllerRef controller;
    /// Multiplies the speed of every state.
    float speed = 1;
    bool ignoreTimeScale = false;

    /// Fires a trigger. It is kept until a transition consumes it or, unconsumed, until the end of the
    /// next animation update this animator gets (so a trigger fired twice, or for the state already
    /// playing, is harmless). Triggers fired while the animator is disabled are cleared the same way.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    /// Integer parameters by name; unknown names read as the controller's default (else 0).
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;

    /// Jumps to the named state at time 0; false (and no change) when there is no such state.
    bool play(const std::string& state);
    /// The current state's name, or "" before the first update or without a controller.
    std::string currentStateName() const;
    int currentState() const { return state_; }
    /// Seconds of clip time in the current state (held at the clip's length once a clip ends).
    double stateTime() const { return time_; }

    /// One animation step of `dt` seconds (the module calls it; tests may too).
    void advance(double dt);

    void onCreate() override;
    void inspect(Inspector& in) override;
    static void describe(TypeBuilder<Animator>& t);

private:
    struct Trigger {
        std::string name;
        uint64_t epoch;
    };
    struct Binding {
        Handle<SceneObject> target;
        bool found = false;
        // Every key of the track holds the same value, so its sample does not depend on the time.
        bool constant = false;
        bool sampled = false;
        float value = 0;  // the last sample
        // The rotation this machine last wrote and its Euler angles: reading Euler angles back from a
        // quaternion costs more than the whole pose, and nothing else turns the bones in between.
        bool wrote = false;
        glm::quat written{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 euler{0.0f};
    };
    // The tracks on one object: they share its pose, gathered from them in clip order.
    struct Slot {
        size_t first = 0;  // the binding that holds the object and what was written to it
        std::vector<size_t> tracks;
        bool constant = true;  // every track of it is constant
        // The object's local pose tick when this machine last left it: while it is the same and no
        // sample changed, the object already holds the pose and is not visited again.
        bool visited = false;
        uint64_t leftAt = 0;
    };

    void enter(int state);
    bool conditionsHold(const AnimTransition& t) const;
    /// The first transition that may be taken now (from the current state or any state), or nullptr.
    const AnimTransition* pick(bool atClipEnd) const;
    void take(const AnimTransition& t);
    /// Calls the events with times in (from, to]; false when an event changed the state or ended us.
    bool fireEvents(double from, double to);
    void bind(const AnimationClipRef& clip);
    void applyPose();
    void clearOldTriggers();

    std::vector<Trigger> triggers_;
    std::vector<std::pair<std::string, int>> ints_;
    // Per track of the clip they were made for (the clip is held: a new clip binds again). The targets
    // never change while bound, so neither does the grouping into slots.
    AnimationClipRef boundClip_;
    std::vector<Binding> bindings_;
    std::vector<Slot> slots_;
    float sampledAt_ = 0;  // the clip time of the last samples
    int state_ = -1;
    double time_ = 0;
    bool justEntered_ = false;
    uint64_t epoch_ = 0;
    uint64_t entries_ = 0;  // counts state changes, so events can tell that one happened
};

}  // namespace eng
