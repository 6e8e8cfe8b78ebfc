/*
 * Keeps the stunt ring in step with the player's stunt: each late frame latches that one has
 * played, fills the ring with its progress while it runs, then holds it full in the finished
 * colour until deactivation.
 */
#include "race/StuntRing.h"

#include "bike/StuntsHandler.h"
#include "engine/core/SceneObject.h"
#include "race/GameManager.h"

void StuntRing::onLateFrame() {
    auto* gm = GameManager::_instance.get();
    const StuntsHandler* stunts = GameManager::_instance.exists() && gm->currentPlayerBike
                                      ? gm->currentPlayerBike->get<StuntsHandler>()
                                      : nullptr;
    const bool running = stunts && stunts->isdoingStunt;
    // Latched, so the ring stays up after the stunt ends; onDeactivate clears it.
    if (running) played_ = true;
    if (auto* r = ring.get()) r->setActive(played_);
    auto* f = fill.get();
    if (!f || !played_) return;
    f->fillAmount = running ? stunts->stuntProgress() : 1.0f;
    f->color = running ? playing : done;
}

void StuntRing::onDeactivate() {
    played_ = false;
    if (auto* r = ring.get()) r->setActive(false);
}

void StuntRing::inspect(eng::Inspector& in) {
    in("ring", ring);
    in("fill", fill);
    in("playing", playing);
    in("done", done);
}
