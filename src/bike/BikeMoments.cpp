/*
 * Turns a bike's per-frame state into one-off events by comparing it with what the previous look
 * stored. An event is reported only on the look where a state flips, so look() must run every
 * frame. The stored state is overwritten last, after every comparison has used it.
 */
#include "bike/BikeMoments.h"

#include <algorithm>

#include "bike/DirtBikeController.h"
#include "bike/StuntsHandler.h"
#include "engine/physics2d/RigidBody2D.h"

BikeMoments::Seen BikeMoments::look(const DirtBikeController& b, float dt) {
    Seen s;
    const bool riding = !b.bikeBody || b.bikeBody->activeSelf();
    const bool grounded = bool(b.rayHit_back);
    const bool boosting = b.Isbooster;
    const auto* stunts = b.stuntController.get();
    const bool stunting = stunts && stunts->isdoingStunt;
    if (seen_) {
        s.wrecked = !riding && riding_;
        s.respawned = riding && !riding_;
        s.boostStarted = boosting && !boosting_;
        s.stuntStarted = stunting && !stunting_;
    }
    if (!riding) stuntToLand_ = false;  // a stunt that ends in a wreck lands nothing
    // A stunt that ends with the wheel already down, even on the touchdown look itself, does not
    // count as landed.
    if (!stunting && stunting_ && riding) stuntToLand_ = !grounded;

    airborne_ = grounded ? 0.0f : airborne_ + dt;
    if (grounded && !grounded_ && riding && seen_) {
        s.touchedDown = true;
        s.stuntLanded = stuntToLand_;
        // airborne_ is already zero here, so the flight time and fall speed come from the previous
        // look, before the ground changed them.
        s.airborne = lastAirborne_;
        s.fallSpeed = fallSpeed_;
        stuntToLand_ = false;
    }
    lastAirborne_ = airborne_;
    if (const auto* chassis = b.body.get()) fallSpeed_ = std::max(0.0f, -chassis->velocity().y);
    riding_ = riding, grounded_ = grounded, boosting_ = boosting, stunting_ = stunting;
    seen_ = true;
    return s;
}
