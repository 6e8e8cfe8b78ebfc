// The house-ad service's own state file as a launch finds it, then a rewarded video shown (which
// writes it) and the next launch reading it back to the same caps.
#include <cstdlib>

#include "FuzzScratch.h"
#include "engine/ads/HouseAdCap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::writeInput(eng::HouseAdCap::kStateFileName, data, size);
    eng::HouseAdCap cap;
    cap.open(file);
    const int left = cap.rewardedLeftToday();
    if (left < 0 || left > cap.settings().rewardedPerDay) std::abort();
    cap.played(1);
    cap.rewardedShown();
    eng::HouseAdCap next;
    next.open(file);
    if (next.rewardedLeftToday() != cap.rewardedLeftToday() ||
        next.interstitialDeclined().has_value() != cap.interstitialDeclined().has_value())
        std::abort();
    return 0;
}
