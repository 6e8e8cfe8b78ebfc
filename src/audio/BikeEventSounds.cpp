#include "audio/BikeEventSounds.h"

#include <algorithm>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "audio/HeardFrom.h"
#include "bike/DirtBikeController.h"
#include "bike/StuntsHandler.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/RigidBody2D.h"

DirtBikeController* BikeEventSounds::bike() const {
    if (auto* b = bike_.get()) return b;
    bike_.reset(object().get<DirtBikeController>());
    return bike_.get();
}

void BikeEventSounds::inspect(eng::Inspector& in) {
    in("thudAfter", thudAfter);
    in("thudSpeed", thudSpeed);
    in("thudLeast", thudLeast);
    in("riderWreckVolume", riderWreckVolume);
    in("wreckFalloff", wreckFalloff);
    in("panWidth", panWidth);
    in("maxPan", maxPan);
}

void BikeEventSounds::onFrame() {
    auto* b = bike();
    if (!b) return;
    if (b->controltype == DirtBikeController::controlType::PLAYER)
        player(*b);
    else
        rider(*b);
    seen_ = true;
}

void BikeEventSounds::player(DirtBikeController& b) {
    auto* cues = AudioClipManager::Instance();
    const bool riding = !b.bikeBody || b.bikeBody->activeSelf();
    const bool grounded = bool(b.rayHit_back);
    const bool boosting = b.Isbooster;
    const auto* stunts = b.stuntController.get();
    const bool stunting = stunts && stunts->isdoingStunt;
    auto play = [&](int cue, float volume = 1) {
        if (cues && seen_) cues->PlayAt(cue, volume, 0);
    };
    if (riding && !riding_) play(game::RaceCue::Respawn);
    if (!riding) stuntToLand_ = false;  // a stunt that ends in a wreck lands nothing
    if (boosting && !boosting_) play(game::RaceCue::Booster);
    if (stunting && !stunting_) play(game::RaceCue::StuntStart);
    if (!stunting && stunting_ && riding) stuntToLand_ = !grounded;

    airborne_ = grounded ? 0.0f : airborne_ + float(eng::engine().time().deltaTime());
    if (grounded && !grounded_ && riding && seen_) {
        if (stuntToLand_) play(game::RaceCue::StuntLanded);
        if (lastAirborne_ >= thudAfter)
            play(game::RaceCue::Landing, std::clamp(fallSpeed_ / std::max(0.1f, thudSpeed), thudLeast, 1.0f));
        stuntToLand_ = false;
    }
    lastAirborne_ = airborne_;
    if (const auto* chassis = b.body.get()) fallSpeed_ = std::max(0.0f, -chassis->velocity().y);
    riding_ = riding, grounded_ = grounded, boosting_ = boosting, stunting_ = stunting;
}

void BikeEventSounds::rider(DirtBikeController& b) {
    const bool riding = !b.bikeBody || b.bikeBody->activeSelf();
    if (!riding && riding_ && seen_)
        if (auto* cues = AudioClipManager::Instance()) {
            const glm::vec3 at = object().position();
            const float volume =
                riderWreckVolume * HeardFrom::distanceGain(HeardFrom::cameraDistance(at), wreckFalloff);
            cues->PlayAt(game::RaceCue::Wreck, volume, HeardFrom::pan(at, panWidth, maxPan));
        }
    riding_ = riding;
}
