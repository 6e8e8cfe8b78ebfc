#pragma once
// A whole race without a window, as fast as the machine runs it: loads the race scene with the given
// options, gets past the help page as a player would, lets the autopilot ride (or leaves the player's
// bike standing), and reports the outcome as one JSON object.
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "race/RaceRunOptions.h"

namespace eng {
class App;
}

class RaceRunner {
public:
    RaceRunner(eng::App& app, RaceRunOptions options) : app_(app), opt_(std::move(options)) {}

    /// Plays the race and fills `result`. False with `error` when the race scene cannot be built.
    bool run(nlohmann::json& result, std::string& error);

    /// A hash of the pose and motion of every racer's bodies, in racer order, as hex digits.
    static std::string PoseHash();
    /// The stunts the autopilot started in the last run.
    int stunts() const { return stunts_; }
    /// A replay's run: whether its physics steps parted from the recording's, and the first thing that
    /// did not go as recorded (empty when all did, and for a race).
    bool diverged() const { return diverged_; }
    const std::string& firstMismatch() const { return firstMismatch_; }

private:
    bool raceDone(double gameTime) const;
    /// The race as it stands: the JSON run() reports.
    nlohmann::json describe() const;
    /// The level check's verdict from the race's result.
    nlohmann::json describeCheck(const nlohmann::json& race) const;
    /// Keeps the player's furthest point; true once it has not moved on for `stuckAfter` seconds.
    bool stuck(double gameTime);

    eng::App& app_;
    RaceRunOptions opt_;
    bool pageOpened_ = false;
    bool startedByRunner_ = false;
    int stunts_ = 0;
    bool diverged_ = false;
    std::string firstMismatch_;
    double furthest_ = -1e9;  // the player's furthest x, metres from the start line
    double gainedAt_ = 0;  // game time it was last pushed on
    bool stuck_ = false;
    int32_t coinsBefore_ = 0;
    double t0_ = 0;  // game time at the race scene's load
    std::chrono::steady_clock::time_point wall0_;
};
