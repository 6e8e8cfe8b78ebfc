/*
 * Moves one card on in time: advance() adds real seconds, and refresh() derives the close button,
 * the progress bar, the countdown and the reward from shownFor. Closing and rewards are passed to
 * the current HouseAds, which removes the card and tells the game.
 */
#include "engine/ads/HouseAdCard.h"

#include <cmath>

#include "engine/ads/HouseAds.h"

namespace eng {

void HouseAdCard::advance(double seconds) {
    shownFor += seconds;
    refresh();
}

void HouseAdCard::refresh() {
    if (kind == HouseAdKind::Interstitial)
        if (auto* b = closeButton.get(); b && !b->activeSelf() && shownFor >= kCloseDelay) b->setActive(true);
    if (kind != HouseAdKind::Rewarded) return;
    if (auto* p = progress.get()) p->fillAmount = float(std::min(1.0, shownFor / kVideoLength));
    // The flag is set once and stays, so further frames on screen report no second reward.
    if (!earned && shownFor >= kVideoLength) {
        earned = true;
        if (auto* ads = HouseAds::current()) ads->rewardWatched();
    }
    // Rounded up: at 3.2 s of 5, the remaining 1.8 s read as 2.
    if (auto* t = countdown.get())
        t->text =
            earned ? "Reward earned!" : "Reward in " + std::to_string(int(std::ceil(kVideoLength - shownFor))) + " s";
}

void HouseAdCard::Close() {
    if (auto* ads = HouseAds::current()) ads->closeCard(*this);
}

void HouseAdCard::inspect(Inspector& in) {
    in("kind", kind);
    in("headline", headline);
    in("shownFor", shownFor);
    in("earned", earned);
    in("closeButton", closeButton);
    in("countdown", countdown);
    in("progress", progress);
}

}  // namespace eng
