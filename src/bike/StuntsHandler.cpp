/*
 * Drives the rider's animations by trigger names and keeps track of whether the player is in a
 * stunt. A player's stunt sets isdoingStunt, fires a numbered trigger and slows the game's time
 * scale; StuntEnd clears the flag and returns the rider to sitting, while a delayed call restores
 * the speed. Computer riders share the animations but not the flag or the slow motion.
 */
#include "bike/StuntsHandler.h"

#include <algorithm>

#include "bike/DirtBikeController.h"
#include "engine/core/Engine.h"
#include "race/GameManager.h"

void StuntsHandler::describe(eng::TypeBuilder<StuntsHandler>& t) {
    t.op("PerformRandomStunt", &StuntsHandler::PerformRandomStunt);
    t.op("SlowMotion", &StuntsHandler::SlowMotion);
    t.op("NormalSpeed", &StuntsHandler::NormalSpeed);
    t.op("SittingIdle", &StuntsHandler::SittingIdle);
    t.op("LeanForward", &StuntsHandler::LeanForward);
    t.op("LeanBackwardStunt", &StuntsHandler::LeanBackwardStunt);
    t.op("HalfIdle", &StuntsHandler::HalfIdle);
    t.op("NormalizeCharAnim", &StuntsHandler::NormalizeCharAnim);
    t.op("NormalizeCharAnim_Ai", &StuntsHandler::NormalizeCharAnim_Ai);
    t.op("StuntEnd", &StuntsHandler::StuntEnd);
}

void StuntsHandler::onFirstFrame() {
    // The animator has to be found before the first trigger, since fire does nothing without one.
    anim = object().get<eng::Animator>();
    fire("SittingIdle");
    bikeController = object().get<DirtBikeController>();
}

void StuntsHandler::fire(const std::string& trigger) {
    if (auto* a = anim.get()) a->setTrigger(trigger);
}

void StuntsHandler::PerformRandomStunt() {
    auto* bike = bikeController.get();
    int n = eng::engine().random().range(1, 9);
    // With no controller found, the rider is treated as the player's and takes the slow-motion
    // path below.
    if (bike && bike->controltype == DirtBikeController::controlType::AI) {
        // A computer rider's stunt is only a show: it never counts as a stunt in progress.
        isdoingStunt = false;
        fire("Stunt" + std::to_string(n));
        return;
    }
    isdoingStunt = true;
    fire("Stunt" + std::to_string(n));
    SlowMotion();
}

void StuntsHandler::SlowMotion() {
    // The time scale belongs to the engine, so the whole game slows to 0.4, not just this rider.
    eng::engine().time().setTimeScale(0.4);
    invoke(&StuntsHandler::NormalSpeed, 1.0);
}

void StuntsHandler::NormalSpeed() { eng::engine().time().setTimeScale(1.0); }
void StuntsHandler::SittingIdle() { fire("SittingIdle"); }
void StuntsHandler::LeanForward() { fire("LeanForward"); }
void StuntsHandler::HalfIdle() { fire("HalfIdle"); }

void StuntsHandler::LeanBackwardStunt() {
    fire("LeanBackward");
    // The two delayed calls clear the same pair of flags on bikes found differently: the first on
    // the game manager's current player bike, the second on the controller at or above this
    // object.
    invoke(&StuntsHandler::NormalizeCharAnim, 1.0);
    invoke(&StuntsHandler::NormalizeCharAnim_Ai, 1.0);
}

void StuntsHandler::NormalizeCharAnim() {
    auto* gm = GameManager::_instance.get();
    // The call arrives a second late, so the manager and its bike are checked again before use.
    if (!GameManager::_instance.exists() || !gm->currentPlayerBike) return;
    if (auto* bike = gm->currentPlayerBike->get<DirtBikeController>()) {
        bike->idleOneTime = false;
        bike->stuntonetime = false;
    }
}

void StuntsHandler::NormalizeCharAnim_Ai() {
    if (auto* bike = object().getInParent<DirtBikeController>()) {
        bike->idleOneTime = false;
        bike->stuntonetime = false;
    }
}

void StuntsHandler::StuntEnd() {
    isdoingStunt = false;
    fire("SittingIdle");
}

// Gives how far the current stunt clip has played, from 0 to 1, and 0 whenever no stunt can be
// measured.
float StuntsHandler::stuntProgress() const {
    const eng::Animator* a = anim.get();
    // A negative state index means there is no state to read, and would become a huge index once
    // cast to size_t.
    if (!isdoingStunt || !a || !a->controller || a->currentState() < 0) return 0;
    const auto& state = a->controller->states()[size_t(a->currentState())];
    // The flag can be set while the animator is still in another state, so the state's name must
    // begin with "Stunt"; the length test also prevents a division by zero.
    if (state.name.rfind("Stunt", 0) != 0 || !state.clip || state.clip->length <= 0) return 0;
    // At 0.5 s into a 2 s clip this gives 0.25; the clamp holds it at 1 once the state outlasts
    // its clip.
    return std::clamp(float(a->stateTime()) / state.clip->length, 0.0f, 1.0f);
}

void StuntsHandler::inspect(eng::Inspector& in) {
    in("isdoingStunt", isdoingStunt);
    in("anim", anim);
    in("bikeController", bikeController);
}
