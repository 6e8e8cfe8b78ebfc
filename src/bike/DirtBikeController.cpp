/*
 * Prepares a bike's rig once, then takes every physics step through a series of gates before any
 * driving happens: race started, controls enabled, rig complete, not wrecked. A step that passes
 * them refreshes the ground hits and the heading first, because the drive branches,
 * ApplyTorqueBike and the booster routine all work from those stored values. The step then ends in
 * either the computer rider's or the player's drive. Booster and freeze run as routines across
 * many steps and share their state with the step through the fields.
 */
#include "bike/DirtBikeController.h"

#include "bike/StuntsHandler.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "race/RaceView.h"

// The step every bike runs, its set-up, the drive force and the freeze after the finish. The
// player's drive, the computer rider's drive and the wreck are in DirtBikePlayerDrive.cpp,
// DirtBikeAiDrive.cpp and DirtBikeWreck.cpp.

void DirtBikeController::describe(eng::TypeBuilder<DirtBikeController>& t) {
    t.op("ApplyTorqueBike", &DirtBikeController::ApplyTorqueBike);
    t.op("SetBoosterForce", &DirtBikeController::SetBoosterForce);
    t.op("ResetForce", &DirtBikeController::ResetForce);
    t.op("IdleOneTime", &DirtBikeController::IdleOneTime);
    t.op("StuntOneTime", &DirtBikeController::StuntOneTime);
    t.op("FreezPlayer", &DirtBikeController::FreezPlayer);
    t.op("UnFreezAi", &DirtBikeController::UnFreezAi);
    t.op("PerFormAiStunts", &DirtBikeController::PerFormAiStunts);
    t.op("DestroyBike", &DirtBikeController::DestroyBike);
    t.op("DestroyOnce", &DirtBikeController::DestroyOnce);
    t.op("RemoveBlastEff", &DirtBikeController::RemoveBlastEff);
    t.op("EnableResettingImg", &DirtBikeController::EnableResettingImg);
    t.op("ResetBike", &DirtBikeController::ResetBike);
    t.statics([](eng::Inspector& in) { in("instance", instance); });
}

void DirtBikeController::onFirstFrame() {
    // Once the race has started, a step that still finds this false starts the freeze routine, so
    // controls must be enabled by then.
    enableControlls = false;
    if (auto* d = dirtParticleEffect.get()) d->setActive(false);
    needCharAnimation = false;
    stuntController = object().get<StuntsHandler>();
    // The player's bike gets its own copy of the controls camera, through which playerStep casts
    // touches. Without it touches are ignored, while keys and pads still work.
    if (controltype == controlType::PLAYER) {
        auto& e = eng::engine();
        if (auto* tmpl = e.resources().loadTemplate("UICamera(Controls)")) {
            auto* copy = e.world().instantiate(*tmpl);
            UICamera = copy->getInChildren<eng::Camera>(true);
        }
    }
    instance = this;
    body = object().get<eng::RigidBody2D>();
    if (auto* b = body.get(); b && COM) b->setCentreOfMass({COM->localPosition().x, COM->localPosition().y});
    if (auto* fw = frontwheel.get())
        if (auto* c = fw->object().get<eng::CircleCollider2D>()) wheelradius = c->radius;
    int joints = 0;
    for (auto* j : object().getAll<eng::WheelJoint2D>()) {
        // The first two joints get the angle; further ones keep their own.
        if (joints++ >= 2) break;
        j->suspensionAngle = 90;
    }
    // A resting wheel's centre is one radius above the ground, and the root is higher by the
    // wheel's negative local y: radius 0.45 and y -0.5 give 0.95.
    if (auto* fw = frontwheel.get()) restHeight_ = wheelradius - fw->object().localPosition().y;
    // playerStep overwrites both dampings with these base values plus an extra, so the bases must
    // be read before it first runs.
    if (auto* bw = backwheel.get()) rearDamping_ = bw->angularDamping;
    if (auto* b = body.get()) chassisDamping_ = b->angularDamping;
    // The dummy's parent and local pose are taken while it still sits on the bike, before a crash
    // can move it.
    if (auto* dummy = dummyChar.get()) {
        dummyHome_ = dummy->parent();
        dummyLocalPos_ = dummy->localPosition();
        dummyLocalRot_ = dummy->localRotation();
    }
}

std::optional<eng::RaycastHit2D> DirtBikeController::probe(const glm::vec2& from, const glm::vec2& dir,
                                                           float length) const {
    // Without a physics world the result is empty, which callers read as nothing hit.
    auto* physics = eng::Physics2D::current();
    if (!physics) return std::nullopt;
    return physics->raycast(from, dir, length);
}

void DirtBikeController::onPhysicsStep() {
    // Read here even when the step ends early, so a press before the start or during a crash is
    // dropped rather than saved up.
    const bool boosterPressed = controltype == controlType::PLAYER && takeBoosterPress();
    // Clearing the ramps here means a throttle held on the start line begins from zero when the
    // race starts.
    if (!RaceView::started()) {
        _horizontal = 0;
        _vertical = 0;
        controls_ = {};
        return;
    }
    if (!enableControlls) {
        FreezPlayer(0.6f);
        return;
    }
    auto* chassis = body.get();
    auto* front = frontwheel.get();
    auto* back = backwheel.get();
    if (!chassis || !front || !back) return;  // a rig without its bodies cannot drive
    if (wrecked_) {
        // The hidden bike waits where it crashed; the controls start afresh when it is back.
        _horizontal = 0;
        _vertical = 0;
        controls_ = {};
        return;
    }

    // Ground probes from just below each wheel's lowest point.
    const glm::vec2 up = glm::normalize(xy(object().up()));
    // The extra 0.01 starts the ray outside the wheel's own circle. With a radius of 0.45 it
    // covers 0.46 to 0.92 below the wheel's centre.
    const float reach = wheelradius + 0.01f;
    // A miss stores an empty hit, which tests false, so no hit of an earlier step lingers.
    rayHit_front = probe(front->position() - up * reach, -up, reach).value_or(eng::RaycastHit2D{});
    rayHit_back = probe(back->position() - up * reach, -up, reach).value_or(eng::RaycastHit2D{});

    // Contact must last 0.3 s without a break, about 15 steps of 0.02 s; one step in the air
    // starts the count over. Hazards stay disarmed until then.
    if (settling_) {
        onWheels_ = rayHit_back ? onWheels_ + float(eng::engine().time().fixedDeltaTime()) : 0.0f;
        if (onWheels_ >= 0.3f) settling_ = false;
    }

    glm::vec2 heading = front->position() - back->position();
    // When the wheels coincide the last heading is kept, since normalising a zero vector would put
    // NaN into every drive force.
    if (glm::length(heading) > 1e-6f) BikeDirection = glm::normalize(heading);
    // Full forward lean gives -120 and half backward lean gives 60; playerStep branches on this
    // sign.
    angvel = _horizontal * -120.0f;

    auto* stunts = stuntController.get();
    // A playing stunt keeps its pose. Otherwise angles from 0 to 20 and from 315 up count as
    // level, so 350 (10 degrees below zero) is idle and 90 is not. Each latch limits its pose call
    // to one until the flag is cleared.
    if (!stunts || !stunts->isdoingStunt) {
        float z = object().localEulerZ();
        if (z > 20 && z < 315) {
            if (!stuntonetime) StuntOneTime();
        } else if (!idleOneTime) {
            IdleOneTime();
        }
    }

    if (boosterPressed) SetBoosterForce();

    if (controltype == controlType::AI) {
        aiStep();
        return;
    }
    // This holds back the player's drive alone, as the computer rider has already returned. The
    // control ramps keep their values meanwhile.
    if (holded == 1) return;
    playerStep();
}

void DirtBikeController::onFrame() {
    if (controltype == controlType::PLAYER) keepBoosterPress();
    pushWreck();
}

void DirtBikeController::ApplyTorqueBike(int force) {
    auto* chassis = body.get();
    if (!chassis) return;
    float vx = chassis->velocity().x;
    // A throttle of 0.4 with force 1500 pushes with 600 along the heading. Outside the speed range
    // neither throttle nor brake pushes.
    if (vx >= -15.0f && vx <= 18.0f) chassis->addForce(_vertical * float(force) * BikeDirection);
}

void DirtBikeController::SetBoosterForce() {
    if (!Isbooster) startRoutine(AddBForce());
}

eng::Routine DirtBikeController::AddBForce() {
    // The 200 waits of 0.01 s make a boost last about 2 s or longer. Passes with the rear wheel
    // off the ground are used up without a push, and Isbooster turns true with the first push.
    for (int pass = 0; pass < 200; ++pass) {
        if (rayHit_back)
            if (auto* chassis = body.get()) {
                chassis->addForce(BoostSpeed * BikeDirection);
                Isbooster = true;
            }
        co_await eng::wait(0.01);
    }
    Isbooster = false;
}

void DirtBikeController::AddExtraForce(int totalforce, float delay) {
    // The given force replaces speed rather than adding to it, and the later reset goes to a fixed
    // 1500, not to the value held before.
    speed = totalforce;
    invoke(&DirtBikeController::ResetForce, delay);
}

void DirtBikeController::ResetForce() { speed = 1500; }

void DirtBikeController::IdleOneTime() {
    if (auto* s = stuntController.get()) s->SittingIdle();
    // Set even without a stunt controller, so the step does not keep calling.
    idleOneTime = true;
}

void DirtBikeController::StuntOneTime() {
    if (auto* s = stuntController.get()) s->LeanBackwardStunt();
    stuntonetime = true;
}

void DirtBikeController::FreezPlayer(float delay) {
    // Steps with controls disabled call this until isFreez is set, about 0.7 s after the first
    // call. Routines started in between end in the same state.
    if (!isFreez) startRoutine(FreezRoutine(delay));
}

eng::Routine DirtBikeController::FreezRoutine(float delay) {
    if (isFreez) co_return;
    co_await eng::wait(delay);
    object().setEulerAngles({0, 0, 0});
    co_await eng::wait(0.1);
    // Levelled a second time because physics can tilt the bike again during the wait; x is held
    // only after that.
    object().setEulerAngles({0, 0, 0});
    if (auto* chassis = body.get()) chassis->freezeX = true;
    isFreez = true;
}

// The private run-time state, such as control ramps, wreck flags, rest height and base dampings,
// is not exposed here.
void DirtBikeController::inspect(eng::Inspector& in) {
    in("enableControlls", enableControlls);
    in("controltype", controltype);
    in("speed", speed);
    in("body", body);
    in("frontwheel", frontwheel);
    in("backwheel", backwheel);
    in("FSuspension", FSuspension);
    in("BWheelRod", BWheelRod);
    in("COM", COM);
    in("UICamera", UICamera);
    in("_horizontal", _horizontal);
    in("_vertical", _vertical);
    in("BikeDirection", BikeDirection);
    in("hit", hit);
    in("angvel", angvel);
    in("bikeManChar", bikeManChar);
    in("wheelradius", wheelradius);
    in("holded", holded);
    in("rayHit_front", rayHit_front);
    in("rayHit_back", rayHit_back);
    in("dummyChar", dummyChar);
    in("dirtParticleEffect", dirtParticleEffect);
    in("bikeBody", bikeBody);
    in("needCharAnimation", needCharAnimation);
    in("Speed_txt", Speed_txt);
    in("BoostSpeed", BoostSpeed);
    in("stuntController", stuntController);
    in("rayCastPivote", rayCastPivote);
    in("aiCrashed", aiCrashed);
    in("reachedFinish", reachedFinish);
    in("difficulty", difficulty);
    in("bikeDestroyPos", bikeDestroyPos);
    in("wheel1rb2D", wheel1rb2D);
    in("wheel2rb2D", wheel2rb2D);
    in("instantiatedBikeBody", instantiatedBikeBody);
    in("smoothfolow", smoothfolow);
    in("wheel1", wheel1);
    in("wheel2", wheel2);
    in("blastEff", blastEff);
    in("fireEffect", fireEffect);
    in("isAiStrucked", isAiStrucked);
    in("aiStruckedCount", aiStruckedCount);
    in("idleOneTime", idleOneTime);
    in("stuntonetime", stuntonetime);
    in("aiStunts", aiStunts);
    in("isFreez", isFreez);
    in("stuntBtnCount", stuntBtnCount);
    in("isDestroy", isDestroy);
    in("Isbooster", Isbooster);
    in("engineBraking", engineBraking);
    in("airDamping", airDamping);
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<DirtBikeController>(), true);
}  // namespace
