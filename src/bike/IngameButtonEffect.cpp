/*
 * Forwards touches to a holder record shared by the three handlers, and resizes the button only
 * when that record answers true.
 */
#include "bike/IngameButtonEffect.h"

namespace {
constexpr float kResting = 0.8f, kHeld = 0.6f;
}

void IngameButtonEffect::onTouchDown() {
    if (holders_.press()) ButtonHolders::tweenTo(object(), kHeld);
}

void IngameButtonEffect::onTouchUp() {
    if (holders_.release()) ButtonHolders::tweenTo(object(), kResting);
}

void IngameButtonEffect::onDeactivate() {
    if (holders_.clear()) ButtonHolders::setTo(object(), kResting);
}
