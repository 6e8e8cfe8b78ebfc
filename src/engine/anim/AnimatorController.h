#pragma once
// The shared data of an animation state machine: states (each plays one clip), the transitions between
// them and the integer parameters with their defaults. Animators hold it through a shared pointer, so
// copies of an animated object (instantiate) share one controller; build it completely before use.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

struct AnimCondition {
    enum class Kind { Trigger, IntEquals, IntNotEquals, IntGreater, IntLess };
    Kind kind = Kind::Trigger;
    std::string name;
    int value = 0;

    static AnimCondition trigger(std::string n) { return {Kind::Trigger, std::move(n), 0}; }
    static AnimCondition intEquals(std::string n, int v) { return {Kind::IntEquals, std::move(n), v}; }
    static AnimCondition intNotEquals(std::string n, int v) { return {Kind::IntNotEquals, std::move(n), v}; }
    static AnimCondition intGreater(std::string n, int v) { return {Kind::IntGreater, std::move(n), v}; }
    static AnimCondition intLess(std::string n, int v) { return {Kind::IntLess, std::move(n), v}; }
};

struct AnimTransition {
    static constexpr int kAnyState = -1;
    /// The state it leaves, or kAnyState.
    int from = kAnyState;
    int to = 0;
    /// All must hold. A transition with trigger conditions consumes those triggers when it is taken.
    std::vector<AnimCondition> conditions;
    /// Taken only at the moment the state's clip ends (a looping clip: each time it wraps).
    bool atClipEnd = false;
    /// From kAnyState: whether it may restart the state it leads to. Off, a trigger that asks for the
    /// state already playing is left unconsumed (and cleared with the frame).
    bool canTransitionToSelf = false;
};

struct AnimState {
    std::string name;
    AnimationClipRef clip;  // may be empty: a state that holds the pose
    float speed = 1;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name_ = "Controller") : name(std::move(name_)) {}

    std::string name;

    /// Adds a state and returns its index; the first state added is the default state.
    int addState(std::string stateName, AnimationClipRef clip, float speed = 1);
    void setDefaultState(int index) { default_ = index; }
    /// Adds a transition; transitions are tried in the order added.
    AnimatorController& addTransition(AnimTransition t);
    /// Shorthand: from any state to `to` when `trigger` is fired.
    AnimatorController& onTrigger(const std::string& trigger, int to);
    /// Shorthand: from `from` to `to` when its clip ends.
    AnimatorController& onClipEnd(int from, int to);
    /// Declares an integer parameter and its starting value (undeclared names read 0).
    AnimatorController& addInteger(std::string param, int initial = 0);

    /// Index of the state named `n`, or -1.
    int findState(const std::string& n) const;
    int defaultState() const { return default_; }
    const std::vector<AnimState>& states() const { return states_; }
    const std::vector<AnimTransition>& transitions() const { return transitions_; }
    /// The indices of the transitions that may leave `state` (those from it and those from any
    /// state), in the order added; empty for a state out of range. Made once for the finished
    /// controller (again if states or transitions are added after).
    const std::vector<size_t>& transitionsFrom(int state) const;
    /// Whether every transition that may leave `state` before its clip ends waits for a trigger, so
    /// that none can be taken while no trigger is set (made along with transitionsFrom).
    bool waitsForTrigger(int state) const {
        index();
        return size_t(state) >= waitsForTrigger_.size() || waitsForTrigger_[size_t(state)] != 0;
    }
    const std::vector<std::pair<std::string, int>>& integers() const { return integers_; }

private:
    std::vector<AnimState> states_;
    std::vector<AnimTransition> transitions_;
    std::vector<std::pair<std::string, int>> integers_;
    int default_ = 0;
    void index() const {
        if (fromState_.empty() || indexedStates_ != states_.size() || indexedTransitions_ != transitions_.size())
            makeIndex();
    }
    void makeIndex() const;
    // Per state, for transitionsFrom and waitsForTrigger; made for this many states and transitions.
    mutable std::vector<std::vector<size_t>> fromState_;
    mutable std::vector<char> waitsForTrigger_;  // per state: 1 or 0
    mutable size_t indexedStates_ = 0, indexedTransitions_ = 0;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace eng
