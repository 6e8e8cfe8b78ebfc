#pragma once
// The advertising back end of a run without ads: nothing ever loads, every show does nothing and no
// reward comes.
#include "engine/ads/AdService.h"

namespace eng {

class NoAds : public AdService {
public:
    void showInterstitial() override;
    void loadInterstitial() override {}
    void showRewarded() override;
    void loadRewarded() override {}
    void requestBanner() override {}
    void removeBanner() override {}
    bool offersRewarded() const override { return false; }
    bool interstitialLoaded() const override { return false; }
    bool rewardedLoaded() const override { return false; }
    bool bannerShown() const override { return false; }
    const char* name() const override { return "none"; }
};

}  // namespace eng
