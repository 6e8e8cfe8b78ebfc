/*
 * Forwards the page's banner and buttons to the AdManager; when none is found, a request leaves
 * one log line and does nothing else.
 */
#include "ads/testmenu.h"

#include "ads/AdManager.h"
#include "engine/core/Log.h"

namespace {
AdManager* ads() {
    AdManager* a = AdManager::Instance();
    if (!a) eng::log().info("testmenu: no AdManager in this run");
    return a;
}
}  // namespace

void testmenu::onFirstFrame() {
    if (auto* a = ads()) a->ShowBanner();
}

void testmenu::Showmainad() {
    if (auto* a = ads()) a->ShowInterstitial();
}

void testmenu::showrewardad() {
    if (auto* a = ads()) a->ShowRewarded();
}
