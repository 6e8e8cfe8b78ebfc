#include "ads/AdManagerCall.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

eng::Behaviour* AdManagerCall::Service() { return eng::engine().world().findByTypeName("AdManager"); }

bool AdManagerCall::Call(const std::string& op) {
    auto* ads = Service();
    return ads && ads->call(op);
}

bool AdManagerCall::SetRewardCode(RewardCode code) {
    auto* ads = Service();
    if (!ads) return false;
    eng::FieldWriter w("rewardadnum", eng::Value(int64_t(code)));
    ads->inspect(w);
    return true;
}

bool AdManagerCall::ShowRewarded(RewardCode code, const char* what) {
    // The code goes first, so a service that pays at once still knows what the video was for.
    if (!SetRewardCode(code)) {
        eng::log().info("no advertising service in this run: the {} video is not shown", what);
        return false;
    }
    return Call("ShowRewarded");
}
