/*
 * Shows the hint panel if its key is not stored yet, pulses the panel's first child and hides the
 * panel by a timed call.
 */
#include "menu/UpgradeHandHelp.h"

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"

void UpgradeHandHelp::onFirstFrame() {
    auto* panel = handHelpObj.get();
    if (!panel) return;
    handImg = panel->child(0);
    panel->setActive(false);
    if (eng::Prefs::hasKey(kShownKey)) return;
    panel->setActive(true);
    // Stored as the hint appears, so leaving early still counts as shown.
    eng::Prefs::setInt(kShownKey, 1);
    if (auto* hand = handImg.get())
        eng::Tweens::scaleTo(*hand, {0.8f, 0.8f, 1.0f}, 0.5,
                             {.ease = eng::Ease::Linear, .loop = eng::TweenLoop::PingPong, .axes = eng::Axis::XY});
    invoke(&UpgradeHandHelp::HideHand, 5);
}

void UpgradeHandHelp::HideHand() {
    if (auto* panel = handHelpObj.get()) panel->setActive(false);
}
