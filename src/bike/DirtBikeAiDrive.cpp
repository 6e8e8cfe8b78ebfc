/*
 * Runs one physics step of the computer rider, after the common step has refreshed the wheel
 * probes. With the rear wheel down it drives and judges whether the bike is stuck; in the air it
 * picks a torque from what lies ahead and below, and may start a stunt. Time spent stuck adds up
 * over steps until the throttle is forced into reverse and a delayed routine clears the count.
 */
#include "bike/DirtBikeController.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "bike/StuntsHandler.h"
#include "engine/core/Engine.h"

// The computer rider's drive: its throttle ramp, the air torques of its difficulty read from three
// probes ahead of it, its stunts, and the release when it is stuck.

bool DirtBikeController::aiTuning(Difficulty d, AiTuning& out) {
    // On easy, the throttle climbs from 0 to its ceiling of 1.0 in 67 steps of 0.015.
    switch (d) {
        case Difficulty::easy: out = {0.015f, 1.0f, 500, 200, -200}; return true;
        case Difficulty::medium: out = {0.065f, 1.25f, 600, 300, -300}; return true;
        case Difficulty::hard: out = {0.125f, 1.5f, 700, 400, -400}; return true;
        case Difficulty::extrahard: out = {0.35f, 1.7f, 750, 450, -450}; return true;
    }
    return false;
}

void DirtBikeController::aiStep() {
    if (aiCrashed) return;
    auto* chassis = body.get();
    AiTuning tune{};
    const bool tuned = aiTuning(difficulty, tune);
    const float dt = float(eng::engine().time().fixedDeltaTime());
    if (isAiStrucked) {
        aiStruckedCount += dt;
        if (aiStruckedCount >= 3.0f) {
            // Reverse takes hold at once: a throttle of 1.0 becomes min(0.9, -1.0) = -1.0. The
            // tuning step below is still added afterwards.
            _vertical = std::min(_vertical - 0.1f, -1.0f);
            UnFreezAi(0.3f);
        }
    }
    if (tuned) _vertical = std::min(_vertical + tune.step, tune.ceiling);
    if (rayHit_back) {
        ApplyTorqueBike(speed);
        // Judged only with the rear wheel down, so a flight keeps the last verdict.
        isAiStrucked = chassis->velocity().x <= 1.0f;
        return;
    }
    auto* pivot = rayCastPivote.get();
    if (!pivot) return;
    const glm::vec2 origin = xy(pivot->position());
    const glm::vec2 ahead = glm::normalize(xy(pivot->right()));
    const glm::vec2 down = -glm::normalize(xy(pivot->up()));
    // The bike's up turned by -120 degrees about the pivot's forward axis: ahead and 30 degrees down.
    const glm::vec3 turned = glm::angleAxis(glm::radians(-120.0f), pivot->forward()) * object().up();
    const glm::vec2 diagonal = glm::normalize(xy(turned));
    const bool hitAhead = bool(probe(origin, ahead, 40));
    const bool hitDown = bool(probe(origin, down, 40));
    const bool hitDiagonal = bool(probe(origin, diagonal, 40));
    // The order matters: three hits also satisfy the two weaker tests, so the strictest comes
    // first.
    if (tuned && hitAhead && hitDown && hitDiagonal)
        chassis->addTorque(tune.torqueAll);
    else if (tuned && hitDiagonal && hitDown)
        chassis->addTorque(tune.torqueDiagonalDown);
    else if (tuned && hitDown)
        chassis->addTorque(tune.torqueDown);
    else if (!hitDown) {
        // Nothing below within reach: turn toward level.
        object().setRotation(glm::slerp(object().rotation(), glm::quat(1, 0, 0, 0), dt));
    }
    // This shorter probe re-arms the stunt near the ground, so a flight that stays more than 10
    // units up starts one stunt, not one per step.
    if (probe(origin, down, 10))
        aiStunts = false;
    else if (!aiStunts) {
        if (auto* s = stuntController.get()) s->PerformRandomStunt();
        aiStunts = true;
    }
}

void DirtBikeController::UnFreezAi(float delay) { startRoutine(UnFreezAiRoutine(delay)); }

eng::Routine DirtBikeController::UnFreezAiRoutine(float delay) {
    co_await eng::wait(delay);
    aiStruckedCount = 0;
    isAiStrucked = false;
}

void DirtBikeController::PerFormAiStunts() {
    if (auto* s = stuntController.get()) s->PerformRandomStunt();
}
