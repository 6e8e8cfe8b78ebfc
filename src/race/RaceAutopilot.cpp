#include "race/RaceAutopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/trigonometric.hpp>

#include "bike/DirtBikeController.h"
#include "bike/StuntsHandler.h"
#include "engine/app/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "race/GameManager.h"

namespace {
constexpr float kGravity = 9.81f;
// A stunt slows the game for a second and must be over before the wheels touch down again.
constexpr float kStuntAirTime = 2.2f;

float signedTilt(const DirtBikeController& bike) {
    float z = bike.object().eulerZ();  // [0, 360)
    return z > 180.0f ? z - 360.0f : z;
}

// Tenths, as the lean buttons move the lean by a tenth each physics step.
float tenths(float v) { return std::round(v * 10.0f) / 10.0f; }

// Time until a body at height `height` above the ground, rising at `vy`, is down again.
float fallTime(float height, float vy) {
    return (vy + std::sqrt(vy * vy + 2.0f * kGravity * std::max(0.0f, height))) / kGravity;
}

constexpr const char* kStyleNames[] = {"throttle", "steady", "booster"};
}  // namespace

const char* RaceAutopilot::styleName(Style style) { return kStyleNames[int(style)]; }

bool RaceAutopilot::styleFromName(const std::string& name, Style& out) {
    for (int i = 0; i < 3; ++i)
        if (name == kStyleNames[i]) return out = Style(i), true;
    return false;
}

float RaceAutopilot::wantedLean(float tilt, bool airborne) {
    if (airborne) {
        // Level in the air: the lean turns the bike at 120 degrees a second at full strength, so ask
        // for a turn that closes the error in about a quarter of a second.
        return tenths(std::clamp(tilt / 30.0f, -1.0f, 1.0f));
    }
    // On the ground the wheels follow the slope; only a bike rearing up or diving steeply is corrected.
    if (tilt > 38.0f) return tenths(std::clamp((tilt - 38.0f) / 12.0f + 0.3f, 0.0f, 1.0f));
    if (tilt < -42.0f) return tenths(std::clamp((tilt + 42.0f) / 12.0f - 0.3f, -1.0f, 0.0f));
    return 0.0f;
}

void RaceAutopilot::setHeld(Control& control, bool want) {
    if (control.held == want) return;
    std::string err;
    // A name is looked up through the whole scene; the button found stays the one pressed while it is
    // in the scene, shown and named so (the controls never change names).
    eng::SceneObject* o = control.object.get();
    if (!o || !o->activeInHierarchy() || o->name != control.name) {
        o = driver_.find(control.name, err);
        control.object.reset(o);
    }
    bool ok = o && (want ? driver_.hold(*o, err) : driver_.release(*o, err));
    if (!ok) {
        eng::log().warn("autopilot: {} '{}' failed: {}", want ? "hold" : "release", control.name, err);
        return;
    }
    control.held = want;
}

void RaceAutopilot::releaseAll() {
    setHeld(throttle_, false);
    setHeld(leanBack_, false);
    setHeld(leanForward_, false);
}

void RaceAutopilot::step() {
    if (!GameManager::_instance.exists()) return;
    auto* bikeObj = GameManager::_instance->currentPlayerBike.get();
    auto* bike = bike_.on(bikeObj);
    if (!bike || !bike->body) return;
    if (bike->reachedFinish) {
        releaseAll();
        return;
    }
    const bool airborne = !bike->rayHit_back && !bike->rayHit_front;
    setHeld(throttle_, true);
    if (style_ == Style::throttle) return;
    if (style_ == Style::booster) maybeBoost(*bike, airborne);
    float tilt = signedTilt(*bike);
    if (style_ == Style::booster && airborne) tilt -= landingSlope(*bike);
    const float want = wantedLean(tilt, airborne);
    const float lean = bike->_horizontal;
    if (want == 0.0f && lean != 0.0f && std::fabs(lean) < 0.05f) {
        // A lean left over from the tenths' rounding: lifting every finger for a frame clears it.
        releaseAll();
        return;
    }
    setHeld(leanForward_, want > lean + 0.05f);
    setHeld(leanBack_, want < lean - 0.05f);
    if (stuntsOn_) maybeStunt(*bike);
}

void RaceAutopilot::maybeStunt(DirtBikeController& bike) {
    const bool airborne = !bike.rayHit_back && !bike.rayHit_front;
    if (!airborne) {
        inJump_ = jumpCounted_ = false;
        return;
    }
    inJump_ = true;
    auto* gm = GameManager::_instance.get();
    auto* button = gm->stuntBtn.get();
    auto* stunts = bike.stuntController.get();
    if (!button || !button->accepts() || !stunts || stunts->isdoingStunt || jumpCounted_) return;
    // How long until the wheels are down again: the height under the bike and its fall.
    auto* physics = eng::Physics2D::current();
    if (!physics) return;
    const glm::vec2 at = bike.body->position();
    auto below = physics->raycast(at, {0, -1}, 80.0f);
    if (!below) return;
    const float airTime = fallTime(below->distance - 1.0f, bike.body->velocity().y);
    if (airTime < kStuntAirTime) return;
    jumpCounted_ = true;
    // Now and then: every other long jump.
    if (longJumps_++ % 2 != 0) return;
    std::string err;
    if (driver_.tap("Canvas/StuntButton", err))
        ++stunts_;
    else
        eng::log().warn("autopilot: the stunt button did not take the tap: {}", err);
}

void RaceAutopilot::maybeBoost(DirtBikeController& bike, bool airborne) {
    // The key is down for one frame; a press while the booster runs would do nothing.
    if (airborne || !bike.rayHit_back || bike.Isbooster || boostKeyFrames_ > 0) {
        if (boostKeyFrames_ > 0) --boostKeyFrames_;
        return;
    }
    std::string err;
    if (driver_.key("LeftShift", err))
        boostKeyFrames_ = 2;
    else
        eng::log().warn("autopilot: the booster key did not take the press: {}", err);
}

float RaceAutopilot::landingSlope(const DirtBikeController& bike) {
    auto* physics = eng::Physics2D::current();
    if (!physics) return 0;
    const glm::vec2 at = bike.body->position();
    const glm::vec2 v = bike.body->velocity();
    auto below = physics->raycast(at, {0, -1}, 80.0f);
    if (!below) return 0;
    // Where the fall ends: first over the ground below, then again over the ground found there.
    float groundY = below->point.y;
    std::optional<eng::RaycastHit2D> landing;
    for (int pass = 0; pass < 2; ++pass) {
        const float x = at.x + v.x * fallTime(at.y - 1.0f - groundY, v.y);
        landing = physics->raycast({x, std::max(at.y, groundY) + 20.0f}, {0, -1}, 120.0f);
        if (!landing) return 0;
        groundY = landing->point.y;
    }
    const glm::vec2 n = landing->normal;
    return glm::degrees(std::atan2(-n.x, n.y));
}
