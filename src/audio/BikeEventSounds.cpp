/*
 * Each frame, turns what BikeMoments noticed about this object's bike into race cues. onFrame
 * takes one reading and hands it to player or rider by the bike's control type; both play through
 * the scene's AudioClipManager.
 */
#include "audio/BikeEventSounds.h"

#include <algorithm>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "audio/HeardFrom.h"
#include "bike/DirtBikeController.h"
#include "engine/core/Engine.h"

DirtBikeController* BikeEventSounds::bike() const {
    // The search runs again only while the cached handle is empty or its controller is gone.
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
    const auto seen = moments_.look(*b, float(eng::engine().time().deltaTime()));
    if (b->controltype == DirtBikeController::controlType::PLAYER)
        player(seen);
    else
        rider(seen);
}

void BikeEventSounds::player(const BikeMoments::Seen& seen) {
    auto* cues = AudioClipManager::Instance();
    // The reading is not kept, so without a manager this frame's sounds are dropped, not
    // postponed.
    if (!cues) return;
    auto play = [&](int cue, float volume = 1) { cues->PlayAt(cue, volume, 0); };
    if (seen.respawned) play(game::RaceCue::Respawn);
    if (seen.boostStarted) play(game::RaceCue::Booster);
    if (seen.stuntStarted) play(game::RaceCue::StuntStart);
    if (seen.stuntLanded) play(game::RaceCue::StuntLanded);
    // With the default thudSpeed of 12, falling at 6 gives volume 0.5, while 2 gives 0.17, raised
    // to thudLeast, 0.3. The 0.1 floor prevents division by zero.
    if (seen.touchedDown && seen.airborne >= thudAfter)
        play(game::RaceCue::Landing, std::clamp(seen.fallSpeed / std::max(0.1f, thudSpeed), thudLeast, 1.0f));
}

void BikeEventSounds::rider(const BikeMoments::Seen& seen) {
    // Testing for the wreck first spares the manager lookup and camera distance on ordinary
    // frames.
    if (!seen.wrecked) return;
    if (auto* cues = AudioClipManager::Instance()) {
        const glm::vec3 at = object().position();
        const float volume = riderWreckVolume * HeardFrom::distanceGain(HeardFrom::cameraDistance(at), wreckFalloff);
        cues->PlayAt(game::RaceCue::Wreck, volume, HeardFrom::pan(at, panWidth, maxPan));
    }
}
