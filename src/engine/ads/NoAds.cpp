/*
 * Turns each request to show an ad into one log line and nothing more.
 */
#include "engine/ads/NoAds.h"

#include "engine/core/Log.h"

namespace eng {

void NoAds::showInterstitial() { log().debug("ads: no interstitial loaded (ads are off)"); }
void NoAds::showRewarded() { log().info("ads: no rewarded video loaded (ads are off); no reward follows"); }

}  // namespace eng
