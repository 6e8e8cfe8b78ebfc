#include "engine/ads/AdService.h"

#include "engine/core/Log.h"

namespace eng {
namespace {
AdService*& attached() {
    static AdService* s = nullptr;
    return s;
}
}  // namespace

AdService* AdService::current() { return attached(); }
void AdService::use(AdService* service) { attached() = service; }

void AdService::notifyRewardEarned() {
    ++counts_.rewardsEarned;
    log().info("ads: reward earned (#{})", counts_.rewardsEarned);
    // Copied first: the listener may replace itself.
    auto fn = rewardListener_;
    if (fn) fn();
}

}  // namespace eng
