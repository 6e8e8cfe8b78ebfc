#include "bike/DirtBikeController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bike/PadControls.h"
#include "bike/StuntsHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "bike/KeyBindings.h"
#include "engine/input/Input.h"
#include "race/RaceView.h"

// The player's drive: the booster key, the touch buttons, keys and pads ramping the four controls,
// and what they do to the bike on the ground and in the air.

bool DirtBikeController::boosterWentDown() {
    auto* input = eng::Input::current();
    return input && (KeyBindings::wentDown(*input, PadControls::Op::Booster) ||
                     PadControls::wentDown(*input, PadControls::Op::Booster));
}

bool DirtBikeController::takeBoosterPress() {
    const uint64_t frame = eng::engine().time().frameCount();
    const bool fresh = boosterWentDown() && boosterReadFrame_ != frame;
    if (!fresh && !boosterPending_) return false;
    boosterPending_ = false;
    boosterReadFrame_ = frame;
    return true;
}

void DirtBikeController::keepBoosterPress() {
    // A booster press in a frame without a physics step waits for the next step.
    // A press while the race is paused is not kept for the steps after it.
    if (!RaceView::paused() && boosterWentDown() && boosterReadFrame_ != eng::engine().time().frameCount())
        boosterPending_ = true;
}

void DirtBikeController::playerStep() {
    auto* chassis = body.get();
    auto* front = frontwheel.get();
    auto* back = backwheel.get();
    auto* input = eng::Input::current();

    // Touch buttons, read through the controls camera; a held key counts as one more finger on its
    // button. Each control ramps by a tenth a step for every finger and key on its button and drops
    // to zero at the first step its button has none, whatever the other controls do.
    std::array<int, kControls> fingers{};
    std::array<float, kControls> target{};  // how far each control may ramp: 1, or a trigger's depth
    if (input) {
        if (auto* cam = UICamera.get()) {
            for (const auto& t : input->touches()) {
                auto h = eng::Physics3D::raycastFromCamera(*cam, t.position);
                if (!h || !h->object) continue;
                hit = *h;
                if (int c = controlOf(h->object->name); c >= 0) ++fingers[size_t(c)];
            }
        }
        for (const auto& [key, button] : keyButtons())
            if (input->isHeld(key))
                if (int c = controlOf(button); c >= 0) ++fingers[size_t(c)];
        // Pads: each pressed binding is one more finger; a trigger alone ramps only to its depth.
        static constexpr PadControls::Op kPadOps[kControls] = {PadControls::Op::Throttle, PadControls::Op::Brake,
                                                               PadControls::Op::LeanBack, PadControls::Op::LeanForward};
        for (size_t c = 0; c < kControls; ++c) {
            target[c] = fingers[c] ? 1.0f : PadControls::depth(*input, kPadOps[c]);
            fingers[c] += PadControls::held(*input, kPadOps[c]);
        }
    }
    for (size_t c = 0; c < kControls; ++c)
        controls_[c] = fingers[c] ? std::min(controls_[c] + 0.1f * float(fingers[c]), target[c]) : 0.0f;
    _vertical = controls_[kThrottle] - controls_[kBrake];
    _horizontal = controls_[kLeanForward] - controls_[kLeanBack];
    // A closed throttle holds the rear wheel back: engine braking.
    back->angularDamping = rearDamping_ + (controls_[kThrottle] > 0 ? 0.0f : engineBraking);

    const bool grounded = bool(rayHit_back);
    // The rider holds the bike steady in the air while it is the right way up and the player does
    // not lean it (a lean sets its turn rate itself); one going over backwards goes on over.
    const bool steadied = !grounded && angvel == 0 && object().up().y > 0;
    chassis->angularDamping = chassisDamping_ + (steadied ? airDamping : 0.0f);
    eng::SceneObject* stuntButton = RaceView::stuntButton();
    auto* stunts = stuntController.get();

    if (grounded && angvel >= 0) {
        ApplyTorqueBike(speed);
        if (auto* d = dirtParticleEffect.get()) d->setActive(true);
        if (stunts && stunts->isdoingStunt) {
            // Landing while the stunt still plays is a crash.
            if (!isDestroy) {
                DestroyBike();
                isDestroy = true;
            }
            eng::engine().time().setTimeScale(1.0);
            return;
        }
    }
    if (grounded) {
        if (stuntButton) stuntButton->setActive(false);
        stuntBtnCount = 0;
    } else {
        if (auto* d = dirtParticleEffect.get()) d->setActive(false);
        if (++stuntBtnCount == 15) {
            stuntBtnCount = 0;
            if (stuntButton) stuntButton->setActive(true);
        }
    }
    if (angvel != 0) {
        if (angvel > 0) {
            chassis->setAngularVelocity(angvel);
        } else {
            if (!rayHit_front) chassis->setAngularVelocity(angvel);
            if (grounded) {
                ApplyTorqueBike(1500);
                if (chassis->velocity().x <= 0.2f) chassis->setAngularVelocity(angvel);
                front->addTorque(_vertical * -500.0f);
            } else if (chassis->velocity().x <= 0.2f) {
                chassis->setAngularVelocity(angvel);
            }
        }
    }
    if (!grounded) back->addTorque(_vertical * -100.0f);

    if (auto* fs = FSuspension.get()) fs->setPosition({front->position(), fs->position().z});
    if (auto* rod = BWheelRod.get()) {
        glm::vec3 rp = rod->position();
        glm::vec2 bp = back->position();
        glm::vec3 e = rod->eulerAngles();
        rod->setEulerAngles({e.x, e.y, glm::degrees(std::atan2(bp.y - rp.y, bp.x - rp.x))});
    }
    if (auto* st = Speed_txt.get()) st->text = "Speed : " + eng::formatFloat(chassis->velocity().x);
    glm::vec2 v = chassis->velocity();
    if (v.x >= 18.0f) chassis->setVelocity({18.0f, v.y});
}

std::vector<std::pair<std::string, std::string>> DirtBikeController::keyButtons() {
    static constexpr std::pair<PadControls::Op, const char*> kButtons[] = {{PadControls::Op::Throttle, "ForwardInput"},
                                                                           {PadControls::Op::Brake, "BackwardInput"},
                                                                           {PadControls::Op::LeanBack, "LeftLean"},
                                                                           {PadControls::Op::LeanForward, "RightLean"}};
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& [op, button] : kButtons)
        for (const std::string& key : KeyBindings::keys(op))
            if (!key.empty()) keys.emplace_back(key, button);
    return keys;
}

int DirtBikeController::controlOf(const std::string& button) {
    if (button == "ForwardInput") return kThrottle;
    if (button == "BackwardInput") return kBrake;
    if (button == "LeftLean") return kLeanBack;
    if (button == "RightLean") return kLeanForward;
    return -1;
}
