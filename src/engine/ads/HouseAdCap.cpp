/*
 * Answers the cap's questions from a few counters: played() moves a play clock on,
 * interstitialShown() and rewardedShown() record a showing, and the const queries compare these
 * with the settings at the moment they are asked. open() loads what earlier runs left. save()
 * writes it back after each rewarded video, once when the quiet start ends, and when the owner
 * calls it. Until open() has given a path, nothing touches the disk.
 */
#include "engine/ads/HouseAdCap.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/DurableFile.h"

namespace eng {

void HouseAdCap::open(const std::filesystem::path& stateFile) {
    file_ = stateFile;
    read();
}

// No file leaves this a first launch. An unreadable or damaged one counts as a later launch, so it
// brings no quiet start.
void HouseAdCap::read() {
    std::string bytes, error;
    bool exists = false;
    if (!readWholeFile(file_, bytes, exists, error, kSmallFileBytes)) {
        if (exists) log().warn("ads: cannot read {} ({}); this run counts as a later launch", file_.string(), error);
        firstLaunch_ = !exists;
        return;
    }
    // A file was written: some launch came before this one.
    firstLaunch_ = false;
    // Exceptions are off: broken text gives a discarded value, which is not an object, so the
    // damage branch below takes it.
    const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
    const auto played = j.is_object() ? j.find("firstLaunchPlayedSeconds") : j.end();
    const auto day = j.is_object() ? j.find("rewardedDay") : j.end();
    const auto shown = j.is_object() ? j.find("rewardedShown") : j.end();
    // A missing key is fine, but one key of the wrong type condemns the whole file, so no state is
    // taken from half of it.
    const bool good = j.is_object() && (played == j.end() || played->is_number()) &&
                      (day == j.end() || day->is_string()) && (shown == j.end() || shown->is_number_integer());
    if (!good) {
        std::string err;
        auto aside = moveAsideDamaged(file_, err);
        log().warn("ads: {} is damaged; kept aside as {}", file_.string(), aside ? aside->string() : "(" + err + ")");
        return;
    }
    if (played != j.end() && std::isfinite(played->get<double>()) && played->get<double>() >= 0) {
        // Only a first launch's run writes this: its quiet start goes on where the last run left it.
        firstLaunch_ = true;
        firstLaunchPlayedAtOpen_ = played->get<double>();
    }
    if (day != j.end()) rewardedDay_ = day->get<std::string>();
    // The clamp comes before the narrowing to int: a stored -3 reads as 0, and 2000000 as 1048576.
    if (shown != j.end()) rewardedShown_ = int(std::clamp<int64_t>(shown->get<int64_t>(), 0, 1 << 20));
    onDisk_ = std::move(bytes);
}

void HouseAdCap::save() {
    if (file_.empty()) return;
    nlohmann::json j = nlohmann::json::object();
    // With a 180 s quiet start, 60 s from earlier runs and 50 s now are stored as 110. From 180 on
    // the key is left out, and a file without it makes the next run a later launch.
    const double quiet = firstLaunchPlayedAtOpen_ + played_;
    if (firstLaunch_ && quiet < settings_.firstLaunchQuietSeconds) j["firstLaunchPlayedSeconds"] = quiet;
    if (!rewardedDay_.empty()) {
        j["rewardedDay"] = rewardedDay_;
        j["rewardedShown"] = rewardedShown_;
    }
    std::string text = j.dump(2) + "\n";
    // What the file holds already is not written again (each write is two flushes to the disk).
    if (onDisk_ == text) return;
    std::string error;
    if (!writeFileDurably(file_, text, error)) {
        log().warn("ads: cannot keep the ad state in {}: {}", file_.string(), error);
        // What the file holds after a failed write is unknown, so the next save() must write even
        // the same text.
        onDisk_.reset();
        return;
    }
    onDisk_ = std::move(text);
}

void HouseAdCap::played(double seconds) {
    // Written this way round, the test turns away NaN as well as zero and negative times.
    if (!(seconds > 0)) return;
    played_ += seconds;
    // The first launch's quiet start is over: written once, so a later run is not a first launch.
    if (firstLaunch_ && !quietSaved_ && firstLaunchPlayedAtOpen_ + played_ >= settings_.firstLaunchQuietSeconds) {
        quietSaved_ = true;
        save();
    }
}

std::optional<std::string> HouseAdCap::interstitialDeclined() const {
    // The quiet start adds up over runs, but the interval lives in this run only: with 180 s, one
    // shown at 100 s of play allows the next at 280 s.
    if (firstLaunch_ && firstLaunchPlayedAtOpen_ + played_ < settings_.firstLaunchQuietSeconds)
        return "the first launch's first " + std::to_string(int(settings_.firstLaunchQuietSeconds)) + " s";
    if (lastInterstitialAt_ && played_ - *lastInterstitialAt_ < settings_.interstitialIntervalSeconds)
        return "one per " + std::to_string(int(settings_.interstitialIntervalSeconds)) + " s of play";
    return std::nullopt;
}

void HouseAdCap::interstitialShown() { lastInterstitialAt_ = played_; }

std::string HouseAdCap::today() { return WallClock::format(WallClock::nowSeconds(), "%Y-%m-%d", true); }

// A count from another day is taken as 0 without being reset here; rewardedShown() does that. The
// result stays at 0 when the setting is below what was already shown.
int HouseAdCap::rewardedLeftToday() const {
    const int used = rewardedDay_ == today() ? rewardedShown_ : 0;
    return std::max(0, settings_.rewardedPerDay - used);
}

void HouseAdCap::rewardedShown() {
    const std::string day = today();
    if (rewardedDay_ != day) {
        rewardedDay_ = day;
        rewardedShown_ = 0;
    }
    ++rewardedShown_;
    save();
}

}  // namespace eng
