#include "engine/anim/AnimatorController.h"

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
    for (auto& [n, v] : integers_)
        if (n == param) {
            v = initial;
            return *this;
        }
    integers_.emplace_back(std::move(param), initial);
    return *this;
}

const std::vector<size_t>& AnimatorController::transitionsFrom(int state) const {
    static const std::vector<size_t> none;
    if (fromState_.empty() || indexedStates_ != states_.size() || indexedTransitions_ != transitions_.size()) {
        fromState_.assign(states_.size(), {});
        for (size_t i = 0; i < transitions_.size(); ++i) {
            const int from = transitions_[i].from;
            if (from == AnimTransition::kAnyState) {
                for (auto& list : fromState_) list.push_back(i);
            } else if (from >= 0 && size_t(from) < fromState_.size()) {
                fromState_[size_t(from)].push_back(i);
            }
        }
        indexedStates_ = states_.size();
        indexedTransitions_ = transitions_.size();
    }
    if (state < 0 || size_t(state) >= fromState_.size()) return none;
    return fromState_[size_t(state)];
}

int AnimatorController::findState(const std::string& n) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == n) return int(i);
    return -1;
}

}  // namespace eng
