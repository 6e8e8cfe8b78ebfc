/*
 * Timed calls and routines are handed to the current engine's scheduler with this behaviour as
 * their key, while a change of the enabled flag goes to the owner's world as an activation or
 * deactivation. Named operations are resolved here, first in the class's type info and then in the
 * instance.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, so before creation or after destruction the change is only
    // remembered and no lifecycle step runs.
    if (!owner_ || !owner_->world() || !created_ || destroyed_) return;
    if (!owner_->activeInHierarchy()) return;
    if (on)
        owner_->world()->activateBehaviour(this);
    else
        owner_->world()->deactivateBehaviour(this);
}

void Behaviour::invoke(const std::string& op, double delay) { Engine::current().scheduler().invoke(*this, op, delay); }

void Behaviour::invokeRepeating(const std::string& op, double delay, double period) {
    Engine::current().scheduler().invoke(*this, op, delay, period);
}

void Behaviour::cancelInvoke(const std::string& op) { Engine::current().scheduler().cancel(*this, op); }

bool Behaviour::isInvoking(const std::string& op) const { return Engine::current().scheduler().isInvoking(*this, op); }

RoutineId Behaviour::startRoutine(Routine r) {
    // A routine on an inactive object does not start, as it would be stopped at once.
    if (!owner_ || destroyed_ || (owner_->world() && !owner_->activeInHierarchy())) {
        log().warn("routine not started: '{}' is inactive", owner_ ? owner_->path() : std::string("?"));
        return 0;
    }
    return Engine::current().scheduler().start(*this, std::move(r));
}

void Behaviour::stopRoutine(RoutineId id) { Engine::current().scheduler().stop(id); }
void Behaviour::stopAllRoutines() { Engine::current().scheduler().stopAll(*this); }

bool Behaviour::call(const std::string& op, const OpArg& arg) {
    if (const auto* fn = typeInfo().findOp(op)) {
        (*fn)(*this, arg);
        return true;
    }
    // Reached only when the class has no such operation, so a class operation hides an instance
    // one of the same name.
    if (!answersOp(op)) return false;
    callAnswered(op, arg);
    return true;
}

bool Behaviour::hasOp(const std::string& op) const { return typeInfo().findOp(op) || answersOp(op); }

}  // namespace eng
