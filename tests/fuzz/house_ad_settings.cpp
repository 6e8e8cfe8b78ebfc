// The house-ad service's settings file (the app maker's, never written by the game) as a launch reads
// it: every setting it ends with is usable (finite seconds, counts not negative), reading the file
// agrees with parsing its text, and what it had to ignore is said in printable text, since it goes
// to the log as it is.
#include <cmath>
#include <cstdlib>

#include "FuzzScratch.h"
#include "engine/ads/HouseAdSettings.h"
#include "engine/core/QuoteInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string errors;
    const auto s = eng::HouseAdSettings::parse(text, errors);
    const auto seconds = [](double v) { return std::isfinite(v) && v >= 0; };
    if (!seconds(s.interstitialIntervalSeconds) || !seconds(s.firstLaunchQuietSeconds) || s.rewardedPerDay < 0)
        std::abort();
    if (eng::printableLine(errors, errors.size()) != errors) std::abort();
    const auto loaded = eng::HouseAdSettings::load(fuzz::writeInput(eng::HouseAdSettings::kFileName, data, size));
    if (loaded.rewardedPerDay != s.rewardedPerDay) std::abort();
    return 0;
}
