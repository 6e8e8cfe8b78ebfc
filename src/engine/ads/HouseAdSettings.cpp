/*
 * Turns JSON text into settings by starting from the defaults and overwriting them key by key, so
 * a bad value costs only itself. Complaints are joined into one string, which load() logs as a
 * single warning.
 */
#include "engine/ads/HouseAdSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/QuoteInput.h"
#include "engine/prefs/DurableFile.h"

namespace eng {
namespace {
// A year of seconds, 31536000, still fits the int that HouseAdCap casts these settings to for its
// messages.
constexpr double kMaxSeconds = 86400.0 * 365;
constexpr int kMaxPerDay = 1000;

void note(std::string& errors, const std::string& line) {
    if (!errors.empty()) errors += "; ";
    errors += line;
}

// An absent key is no error. Zero is accepted and switches the limit off, since no elapsed time is
// below it.
void readSeconds(const nlohmann::json& j, const char* key, double& out, std::string& errors) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 ||
        it->get<double>() > kMaxSeconds) {
        note(errors, std::string(key) + " must be seconds from 0 to " + std::to_string(int64_t(kMaxSeconds)));
        return;
    }
    out = it->get<double>();
}

// Only JSON integers pass: 5 is taken, while 5.0 is a floating-point number and is refused. The
// range check makes the later cast to int lossless.
void readCount(const nlohmann::json& j, const char* key, int& out, std::string& errors) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > kMaxPerDay) {
        note(errors, std::string(key) + " must be a whole number from 0 to " + std::to_string(kMaxPerDay));
        return;
    }
    out = int(it->get<int64_t>());
}
}  // namespace

HouseAdSettings HouseAdSettings::parse(const std::string& json, std::string& errors) {
    HouseAdSettings s;
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        note(errors, "it is not a JSON object");
        return s;
    }
    readSeconds(j, "interstitialIntervalSeconds", s.interstitialIntervalSeconds, errors);
    readSeconds(j, "firstLaunchQuietSeconds", s.firstLaunchQuietSeconds, errors);
    readCount(j, "rewardedPerDay", s.rewardedPerDay, errors);
    // Unknown keys are reported so that a misspelt setting does not silently leave its default in
    // force.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "interstitialIntervalSeconds" && it.key() != "firstLaunchQuietSeconds" &&
            it.key() != "rewardedPerDay")
            note(errors, "unknown setting " + quoteInput(it.key()));
    return s;
}

HouseAdSettings HouseAdSettings::load(const std::filesystem::path& file) {
    std::string bytes, error;
    bool exists = false;
    if (!readWholeFile(file, bytes, exists, error)) {
        // A missing file is normal and stays silent; only one that exists but cannot be read is
        // worth a warning.
        if (exists) log().warn("ads: cannot read {} ({}); the default settings apply", file.string(), error);
        return {};
    }
    std::string errors;
    HouseAdSettings s = parse(bytes, errors);
    if (!errors.empty()) log().warn("ads: {}: {}; the defaults apply there", file.string(), errors);
    return s;
}

}  // namespace eng
