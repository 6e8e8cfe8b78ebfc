/*
 * Writes the rider's pose number to the animator, on request or by a repeating random pick. The
 * named setters go through setPoseIfWanted(), which asks the current bike first; Randomanim()
 * calls setPose() directly and so ignores the bike's setting.
 */
#include "bike/CharController.h"

#include "bike/DirtBikeController.h"
#include "engine/core/Engine.h"

void CharController::describe(eng::TypeBuilder<CharController>& t) {
    t.op("Randomanim", &CharController::Randomanim);
    t.op("ResetAnim", &CharController::ResetAnim);
    t.op("LeanNormal", &CharController::LeanNormal);
    t.op("LeanForward", &CharController::LeanForward);
    t.op("LeanBackWard", &CharController::LeanBackWard);
    t.op("RidePose", &CharController::RidePose);
}

void CharController::onFirstFrame() { anim = object().get<eng::Animator>(); }

void CharController::setPose(int pose) {
    if (auto* a = anim.get()) a->setInteger("CharPoseNo", pose);
    // Recorded even when there is no animator to receive it.
    currentPose = pose;
}

void CharController::setPoseIfWanted(int pose) {
    if (DirtBikeController::instance.exists() && DirtBikeController::instance->needCharAnimation) setPose(pose);
}

void CharController::Randomanim() {
    setPose(eng::engine().random().range(0, 3));
    // Each call schedules the next one, so a single call keeps the poses changing.
    invoke(&CharController::Randomanim, 3);
}

// Unlike the other setters, this writes -1, a value outside the poses 0 to 3.
void CharController::ResetAnim() { setPoseIfWanted(-1); }
void CharController::LeanNormal() { setPoseIfWanted(0); }
void CharController::LeanForward() { setPoseIfWanted(1); }
void CharController::LeanBackWard() { setPoseIfWanted(2); }
void CharController::RidePose() { setPoseIfWanted(3); }
