/*
 * Passes the prompt's buttons on to the AdManager, which owns the popup and outlives scene loads;
 * when there is none, rating and closing do nothing.
 */
#include "ads/rate.h"

#include "ads/AdManager.h"

void rate::describe(eng::TypeBuilder<rate>& t) {
    t.op("closebtnac", &rate::closebtnac);
    t.op("callRate", &rate::callRate);
    t.op("callrateclose", &rate::callrateclose);
}

void rate::closebtnac() {
    if (auto* b = closebtn.get()) b->setActive(true);
}

namespace {
void hidePrompt() {
    if (auto* ads = AdManager::Instance())
        if (auto* p = ads->Ratepopup.get()) p->setActive(false);
}
}  // namespace

void rate::callRate() {
    if (auto* ads = AdManager::Instance()) ads->RateUS();
    hidePrompt();
}

void rate::callrateclose() { hidePrompt(); }
