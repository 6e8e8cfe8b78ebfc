#include "bike/DirtBikeController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "bike/PadControls.h"
#include "bike/StuntsHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/render/Drawable.h"
#include "engine/core/Value.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RacePause.h"

namespace {
glm::vec2 xy(const glm::vec3& v) { return {v.x, v.y}; }
}  // namespace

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

bool DirtBikeController::aiTuning(Difficulty d, AiTuning& out) {
    switch (d) {
        case Difficulty::easy: out = {0.015f, 1.0f, 500, 200, -200}; return true;
        case Difficulty::medium: out = {0.065f, 1.25f, 600, 300, -300}; return true;
        case Difficulty::hard: out = {0.125f, 1.5f, 700, 400, -400}; return true;
        case Difficulty::extrahard: out = {0.35f, 1.7f, 750, 450, -450}; return true;
    }
    return false;
}

void DirtBikeController::onFirstFrame() {
    enableControlls = false;
    if (auto* d = dirtParticleEffect.get()) d->setActive(false);
    needCharAnimation = false;
    stuntController = object().get<StuntsHandler>();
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
        if (joints++ >= 2) break;
        j->suspensionAngle = 90;
    }
    if (auto* fw = frontwheel.get()) restHeight_ = wheelradius - fw->object().localPosition().y;
    if (auto* bw = backwheel.get()) rearDamping_ = bw->angularDamping;
    if (auto* b = body.get()) chassisDamping_ = b->angularDamping;
    if (auto* dummy = dummyChar.get()) {
        dummyHome_ = dummy->parent();
        dummyLocalPos_ = dummy->localPosition();
        dummyLocalRot_ = dummy->localRotation();
    }
}

std::optional<eng::RaycastHit2D> DirtBikeController::probe(const glm::vec2& from, const glm::vec2& dir,
                                                           float length) const {
    auto* physics = eng::Physics2D::current();
    if (!physics) return std::nullopt;
    return physics->raycast(from, dir, length);
}

bool DirtBikeController::boosterWentDown() {
    auto* input = eng::Input::current();
    return input && (input->wentDown(kBoosterKey) || PadControls::wentDown(*input, PadControls::Op::Booster));
}

bool DirtBikeController::takeBoosterPress() {
    const uint64_t frame = eng::engine().time().frameCount();
    const bool fresh = boosterWentDown() && boosterReadFrame_ != frame;
    if (!fresh && !boosterPending_) return false;
    boosterPending_ = false;
    boosterReadFrame_ = frame;
    return true;
}

void DirtBikeController::onPhysicsStep() {
    // Read here even when the step ends early, so a press before the start or during a crash is
    // dropped rather than saved up.
    const bool boosterPressed = controltype == controlType::PLAYER && takeBoosterPress();
    auto* race = RaceManager::_instance.get();
    if (!RaceManager::_instance.exists() || !race->isRaceStarted) {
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
    const float reach = wheelradius + 0.01f;
    rayHit_front = probe(front->position() - up * reach, -up, reach).value_or(eng::RaycastHit2D{});
    rayHit_back = probe(back->position() - up * reach, -up, reach).value_or(eng::RaycastHit2D{});

    if (settling_) {
        onWheels_ = rayHit_back ? onWheels_ + float(eng::engine().time().fixedDeltaTime()) : 0.0f;
        if (onWheels_ >= 0.3f) settling_ = false;
    }

    glm::vec2 heading = front->position() - back->position();
    if (glm::length(heading) > 1e-6f) BikeDirection = glm::normalize(heading);
    angvel = _horizontal * -120.0f;

    auto* stunts = stuntController.get();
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
    if (holded == 1) return;
    playerStep();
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
    auto* gm = GameManager::_instance.get();
    eng::SceneObject* stuntButton = GameManager::_instance.exists() && gm->stuntBtn ? gm->stuntBtn->owner() : nullptr;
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

const std::vector<std::pair<std::string, std::string>>& DirtBikeController::keyButtons() {
    static const std::vector<std::pair<std::string, std::string>> keys = {
        {"RightArrow", "ForwardInput"}, {"D", "ForwardInput"}, {"LeftArrow", "BackwardInput"}, {"A", "BackwardInput"},
        {"UpArrow", "LeftLean"},        {"W", "LeftLean"},     {"DownArrow", "RightLean"},     {"S", "RightLean"},
    };
    return keys;
}

int DirtBikeController::controlOf(const std::string& button) {
    if (button == "ForwardInput") return kThrottle;
    if (button == "BackwardInput") return kBrake;
    if (button == "LeftLean") return kLeanBack;
    if (button == "RightLean") return kLeanForward;
    return -1;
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
            _vertical = std::min(_vertical - 0.1f, -1.0f);
            UnFreezAi(0.3f);
        }
    }
    if (tuned) _vertical = std::min(_vertical + tune.step, tune.ceiling);
    if (rayHit_back) {
        ApplyTorqueBike(speed);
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
    if (probe(origin, down, 10))
        aiStunts = false;
    else if (!aiStunts) {
        if (auto* s = stuntController.get()) s->PerformRandomStunt();
        aiStunts = true;
    }
}

void DirtBikeController::ApplyTorqueBike(int force) {
    auto* chassis = body.get();
    if (!chassis) return;
    float vx = chassis->velocity().x;
    if (vx >= -15.0f && vx <= 18.0f) chassis->addForce(_vertical * float(force) * BikeDirection);
}

void DirtBikeController::SetBoosterForce() {
    if (!Isbooster) startRoutine(AddBForce());
}

eng::Routine DirtBikeController::AddBForce() {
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
    speed = totalforce;
    invoke("ResetForce", delay);
}

void DirtBikeController::ResetForce() { speed = 1500; }

void DirtBikeController::IdleOneTime() {
    if (auto* s = stuntController.get()) s->SittingIdle();
    idleOneTime = true;
}

void DirtBikeController::StuntOneTime() {
    if (auto* s = stuntController.get()) s->LeanBackwardStunt();
    stuntonetime = true;
}

void DirtBikeController::FreezPlayer(float delay) {
    if (!isFreez) startRoutine(FreezRoutine(delay));
}

eng::Routine DirtBikeController::FreezRoutine(float delay) {
    if (isFreez) co_return;
    co_await eng::wait(delay);
    object().setEulerAngles({0, 0, 0});
    co_await eng::wait(0.1);
    object().setEulerAngles({0, 0, 0});
    if (auto* chassis = body.get()) chassis->freezeX = true;
    isFreez = true;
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

namespace {
// Switches every drawing on a wheel's visual (its first child) on or off.
void showWheel(eng::RigidBody2D* wheel, bool on) {
    eng::SceneObject* visual = wheel ? wheel->object().child(0) : nullptr;
    if (!visual) return;
    for (auto* d : visual->getAll<eng::Drawable>()) d->setEnabled(on);
}

// A copy of one piece of the bike for the wreck, shown even when the bike's own piece is hidden.
eng::SceneObject* wreckPiece(const eng::SceneObject& original, const glm::vec3& at, const glm::quat& rotation) {
    auto* copy = eng::engine().world().instantiate(original, at, rotation);
    copy->setActive(true);
    std::vector<eng::Drawable*> drawings;
    copy->getAllInChildren(drawings, true);
    for (auto* d : drawings) d->setEnabled(true);
    return copy;
}

// Turns `o` about its own axes by Euler angles in degrees (z, then x, then y).
void turnBy(eng::SceneObject& o, const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    o.setLocalRotation(glm::normalize(o.localRotation() * q));
}
}  // namespace

void DirtBikeController::removeWreck(double delay) {
    auto& w = eng::engine().world();
    for (auto* piece : {wheel1.get(), wheel2.get(), instantiatedBikeBody.get()})
        if (piece) w.destroy(piece, delay);
}

void DirtBikeController::DestroyBike() {
    auto& w = eng::engine().world();
    auto* gm = GameManager::_instance.get();
    auto* front = frontwheel.get();
    auto* back = backwheel.get();
    auto* visual = bikeBody.get();
    if (!GameManager::_instance.exists() || !front || !back || !visual) {
        eng::log().error("a wreck needs the race controller, both wheels and the bike body");
        return;
    }
    // A crash during a crash makes new pieces; the earlier ones would otherwise lie about for the
    // rest of the race, since the reset removes only the pieces it knows.
    removeWreck(0);
    // Every wreck of the player's bike sounds once, whatever caused it; a wreck during a wreck (the
    // second call before the reset) renews the pieces but not the crash.
    const bool wasRiding = visual->activeSelf();
    if (controltype == controlType::PLAYER && wasRiding)
        if (auto* cues = AudioClipManager::Instance()) cues->Play(game::RaceCue::Wreck);
    const glm::vec3 at = object().position();
    const glm::quat level(1, 0, 0, 0);

    fireEffect = gm->fireEffect;
    eng::SceneObject* flame = fireEffect ? wreckPiece(*fireEffect, at, level) : nullptr;
    bikeDestroyPos = visual->position();
    blastEff = true;

    instantiatedBikeBody = wreckPiece(*visual, at, level);
    instantiatedBikeBody->setLocalEulerAngles({0, 180, 0});
    wheel1 = wreckPiece(front->object(), at, front->object().rotation());
    wheel2 = wreckPiece(back->object(), at, back->object().rotation());
    wheel1rb2D = wheel1->get<eng::RigidBody2D>();
    wheel2rb2D = wheel2->get<eng::RigidBody2D>();
    for (auto* rb : {wheel1rb2D.get(), wheel2rb2D.get()})
        if (rb) rb->mass = 1;

    smoothfolow = w.findOfType<SmoothFollow>();
    if (auto* follow = smoothfolow.get()) follow->playerBike = instantiatedBikeBody;
    instantiatedBikeBody->add<eng::RigidBody2D>();
    instantiatedBikeBody->add<eng::BoxCollider2D>()->size = {0.1f, 0.1f};
    if (flame) {
        flame->setParent(instantiatedBikeBody.get(), false);
        flame->setLocalPosition({0, 0, 0});
    }

    visual->setActive(false);
    showWheel(front, false);
    showWheel(back, false);
    if (auto* rider = bikeManChar.get()) rider->setActive(false);
    if (auto* dummy = dummyChar.get()) {
        // The dummy falls from the rider's seat of this crash, wherever an earlier crash left it.
        if (auto* home = dummyHome_.get()) {
            dummy->setParent(home, false);
            dummy->setLocalPosition(dummyLocalPos_);
            dummy->setLocalRotation(dummyLocalRot_);
        }
        dummy->setActive(true);
        dummy->setParent(nullptr, true);
    }
    if (auto* d = dirtParticleEffect.get()) d->setActive(false);
    // No stunt from a wreck: the button goes with the bike and the air count starts afresh after it.
    if (controltype == controlType::PLAYER && gm->stuntBtn)
        if (auto* button = gm->stuntBtn->owner()) button->setActive(false);
    stuntBtnCount = 0;
    wrecked_ = true;
    settling_ = true;
    holdRig(true);
    invoke("RemoveBlastEff", 0.5);
}

void DirtBikeController::holdRig(bool hold) {
    for (auto* rb : {body.get(), frontwheel.get(), backwheel.get()}) {
        if (!rb) continue;
        rb->bodyType = hold ? eng::BodyType2D::Kinematic : eng::BodyType2D::Dynamic;
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
    }
}

glm::vec3 DirtBikeController::respawnPlace() const {
    glm::vec3 at = bikeDestroyPos;
    auto* physics = eng::Physics2D::current();
    // The track's surface under the crash, seen from well above it (bikes are invisible to this ray).
    auto ground = physics ? physics->raycast({at.x, at.y + 50.0f}, {0, -1}, 200.0f) : std::nullopt;
    if (ground) at.y = ground->point.y + restHeight_ + 0.05f;
    return at;
}

void DirtBikeController::DestroyOnce() {
    DestroyBike();
    isDestroy = true;
}

void DirtBikeController::onFrame() {
    // A booster press in a frame without a physics step waits for the next step.
    // A press while the race is paused is not kept for the steps after it.
    if (controltype == controlType::PLAYER && !RacePause::paused() && boosterWentDown() &&
        boosterReadFrame_ != eng::engine().time().frameCount())
        boosterPending_ = true;
    if (!blastEff) return;
    if (auto* rb = wheel1rb2D.get()) rb->addForce({10, -20});
    if (auto* rb = wheel2rb2D.get()) rb->addForce({10, 10});
    if (auto* wreck = instantiatedBikeBody.get()) {
        if (auto* rb = wreck->get<eng::RigidBody2D>()) rb->addForce({10, 1});
        turnBy(*wreck, object().forward() * 350.0f * float(eng::engine().time().deltaTime()));
    }
}

void DirtBikeController::RemoveBlastEff() {
    blastEff = false;
    invoke("EnableResettingImg", 2);
}

void DirtBikeController::EnableResettingImg() {
    if (GameManager::_instance.exists())
        if (auto* img = GameManager::_instance->resettingImg.get()) img->setActive(true);
    invoke("ResetBike", 2);
}

void DirtBikeController::ResetBike() {
    if (auto* v = bikeBody.get()) v->setActive(true);
    showWheel(frontwheel.get(), true);
    showWheel(backwheel.get(), true);
    if (auto* rider = bikeManChar.get()) rider->setActive(true);
    if (auto* dummy = dummyChar.get()) dummy->setActive(false);
    if (auto* d = dirtParticleEffect.get()) d->setActive(true);
    object().setPosition(respawnPlace());
    object().setEulerAngles({0, 0, 0});
    holdRig(false);
    wrecked_ = false;
    onWheels_ = 0;
    if (auto* follow = smoothfolow.get()) follow->playerBike = &object();
    removeWreck(0.01);
    if (GameManager::_instance.exists())
        if (auto* img = GameManager::_instance->resettingImg.get()) img->setActive(false);
    isDestroy = false;
}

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
