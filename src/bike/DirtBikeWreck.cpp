#include "bike/DirtBikeController.h"

#include <vector>

#include <glm/trigonometric.hpp>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Drawable.h"
#include "race/RaceView.h"

// The wreck and the respawn: the pieces flying apart, the bike held hidden where it crashed, and its
// return to the track 4.5 s later.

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
    auto* front = frontwheel.get();
    auto* back = backwheel.get();
    auto* visual = bikeBody.get();
    if (!RaceView::present() || !front || !back || !visual) {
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

    fireEffect = RaceView::fireEffect();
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
    if (controltype == controlType::PLAYER)
        if (auto* button = RaceView::stuntButton()) button->setActive(false);
    stuntBtnCount = 0;
    wrecked_ = true;
    settling_ = true;
    holdRig(true);
    invoke(&DirtBikeController::RemoveBlastEff, 0.5);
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

void DirtBikeController::pushWreck() {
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
    invoke(&DirtBikeController::EnableResettingImg, 2);
}

void DirtBikeController::EnableResettingImg() {
    if (auto* img = RaceView::resettingIndicator()) img->setActive(true);
    invoke(&DirtBikeController::ResetBike, 2);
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
    if (auto* img = RaceView::resettingIndicator()) img->setActive(false);
    isDestroy = false;
}
