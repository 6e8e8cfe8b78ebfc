#pragma once
// The house-ad service's own settings, as an ad network's dashboard offers them to the app's maker:
// how often a full-screen ad may show and how many rewarded videos a day are offered. Read from
// `house-ads.json` in the data folder when it is there (the game never writes it); each setting left
// out, or given a value out of its range, keeps its default (with one log line for a bad value).
#include <filesystem>
#include <string>

namespace eng {

struct HouseAdSettings {
    static constexpr const char* kFileName = "house-ads.json";

    /// Play seconds that must pass after an interstitial before the next one shows (0: no cap).
    double interstitialIntervalSeconds = 180;
    /// Play seconds from the first launch during which no interstitial shows.
    double firstLaunchQuietSeconds = 180;
    /// Rewarded videos offered per local calendar day; after that none is available.
    int rewardedPerDay = 5;

    /// The settings in `file`, or the defaults where it has none (also when there is no file).
    static HouseAdSettings load(const std::filesystem::path& file);
    /// The settings in the JSON text; `errors` gets one line per value it had to ignore.
    static HouseAdSettings parse(const std::string& json, std::string& errors);
};

}  // namespace eng
