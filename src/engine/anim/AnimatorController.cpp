/*
 * Collects the states, transitions and integer defaults of an animation state machine, and derives
 * from them a per-state index of the transitions that can leave each state. Building calls append
 * to the lists or overwrite a default. The first lookup after the number of states or transitions
 * changes remakes the index. Transitions name states by the position addState returned.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace eng {

int AnimatorController::addState(std::string stateName, AnimationClipRef clip, float speed) {
    states_.push_back(AnimState{std::move(stateName), std::move(clip), speed});
    return int(states_.size()) - 1;
}

AnimatorController& AnimatorController::addTransition(AnimTransition t) {
    transitions_.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::onTrigger(const std::string& trigger, int to) {
    AnimTransition t;
    t.to = to;
    t.conditions.push_back(AnimCondition::trigger(trigger));
    return addTransition(std::move(t));
}

AnimatorController& AnimatorController::onClipEnd(int from, int to) {
    AnimTransition t;
    t.from = from;
    t.to = to;
    t.atClipEnd = true;
    return addTransition(std::move(t));
}

AnimatorController& AnimatorController::addInteger(std::string param, int initial) {
    // A name declared again keeps its place and takes the new starting value, so names stay
    // unique.
    for (auto& [n, v] : integers_)
        if (n == param) {
            v = initial;
            return *this;
        }
    integers_.emplace_back(std::move(param), initial);
    return *this;
}

void AnimatorController::makeIndex() const {
    fromState_.assign(states_.size(), {});
    // Starts at 1, so a state that nothing leaves counts as waiting; one untriggered transition
    // clears it.
    waitsForTrigger_.assign(states_.size(), 1);
    for (size_t i = 0; i < transitions_.size(); ++i) {
        const AnimTransition& t = transitions_[i];
        // Taken before the clip's end without a trigger: conditions on integers alone.
        const bool untriggered = !t.atClipEnd && !t.conditions.empty() &&
                                 std::none_of(t.conditions.begin(), t.conditions.end(), [](const AnimCondition& c) {
                                     return c.kind == AnimCondition::Kind::Trigger;
                                 });
        for (size_t s = 0; s < fromState_.size(); ++s) {
            // With three states, transition 0 from any state and transition 1 from state 2 give
            // the lists {0}, {0} and {0, 1}.
            if (t.from != AnimTransition::kAnyState && size_t(t.from) != s) continue;
            fromState_[s].push_back(i);
            if (untriggered) waitsForTrigger_[s] = 0;
        }
    }
    indexedStates_ = states_.size();
    indexedTransitions_ = transitions_.size();
}

const std::vector<size_t>& AnimatorController::transitionsFrom(int state) const {
    static const std::vector<size_t> none;
    index();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (state < 0 || size_t(state) >= fromState_.size()) return none;
    return fromState_[size_t(state)];
}

int AnimatorController::findState(const std::string& n) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == n) return int(i);
    return -1;
}

}  // namespace eng
