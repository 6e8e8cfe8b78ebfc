#pragma once
// The house-ad service's frequency cap: whether an interstitial may show now (the interval since the
// last one, the quiet start of a first launch) and whether today's rewarded videos are used up. What
// it must remember between launches (the first launch's play seconds, today's videos) it keeps in
// `house-ads-state.json` in the data folder, written crash-safely; a damaged one is kept aside.
// Play seconds are the seconds the game ran, not those it stood still under a card.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/ads/HouseAdSettings.h"

namespace eng {

class HouseAdCap {
public:
    static constexpr const char* kStateFileName = "house-ads-state.json";

    /// Without a state file the run counts as a first launch and keeps its state in memory.
    HouseAdCap() = default;
    /// Reads the state from `stateFile` (none there: this is the first launch).
    void open(const std::filesystem::path& stateFile);
    HouseAdSettings& settings() { return settings_; }
    const HouseAdSettings& settings() const { return settings_; }

    /// The game ran `seconds` more.
    void played(double seconds);
    double playSeconds() const { return played_; }
    /// Why an interstitial may not show now, or nothing when it may.
    std::optional<std::string> interstitialDeclined() const;
    void interstitialShown();
    /// Rewarded videos left today (local calendar day of the wall clock).
    int rewardedLeftToday() const;
    void rewardedShown();
    bool firstLaunch() const { return firstLaunch_; }
    /// Writes what must outlive the run (the first launch's quiet start while it lasts), unless the
    /// file holds it already.
    void save();

private:
    static std::string today();
    void read();

    HouseAdSettings settings_;
    std::filesystem::path file_;
    std::optional<std::string> onDisk_;  // the bytes the file was read or last written with
    bool firstLaunch_ = true;
    double firstLaunchPlayedAtOpen_ = 0;  // play seconds of earlier first-launch runs
    double played_ = 0;
    std::optional<double> lastInterstitialAt_;
    std::string rewardedDay_;
    int rewardedShown_ = 0;
    bool quietSaved_ = false;
};

}  // namespace eng
