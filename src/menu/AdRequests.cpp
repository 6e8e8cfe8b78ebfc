#include "menu/AdRequests.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
eng::Behaviour* service() { return eng::engine().world().findByTypeName("AdManager"); }

void setRewardCode(eng::Behaviour& ads, int code) {
    eng::FieldWriter w("rewardadnum", eng::Value(int64_t(code)));
    ads.inspect(w);
}
}  // namespace

bool AdRequests::ShowRewarded(int rewardCode) {
    auto* ads = service();
    if (!ads) {
        eng::log().info("no advertising service in this run: the rewarded video is not shown");
        return false;
    }
    // The code is set before the request, so a service that pays at once still finds it.
    setRewardCode(*ads, rewardCode);
    return ads->call("ShowRewarded");
}

bool AdRequests::ShowInterstitial() {
    auto* ads = service();
    return ads && ads->call("ShowInterstitial");
}

void AdRequests::ClearReward() {
    if (auto* ads = service()) setRewardCode(*ads, 0);
}
