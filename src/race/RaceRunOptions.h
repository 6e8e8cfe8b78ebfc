#pragma once
#include <memory>

#include "engine/input/InputRecording.h"
#include "race/GameManager.h"
#include "race/RaceAutopilot.h"

/// What a headless race (`--race`) plays.
struct RaceRunOptions {
    /// The longest `--time-limit` (game time, seconds).
    static constexpr double kLongestTimeLimit = 3600.0;

    GameManager::playVs mode = GameManager::playVs::sixPlayers;
    int level = 1;
    int bike = 0;
    /// A level file raced instead of the built-in level `level`; empty: none.
    std::string levelFile;
    bool autopilot = false;
    /// How the autopilot rides, when it does.
    RaceAutopilot::Style rider = RaceAutopilot::Style::steady;
    /// The level check (--check-level): the steady autopilot rides alone, the race ends once the bike
    /// has gained no ground for `stuckAfter` seconds, and the result says whether the level can be
    /// finished, with its par time, or where the rider got stuck.
    bool check = false;
    double stuckAfter = 15.0;
    /// The race ends here at the latest (game time, seconds).
    double timeLimit = 300.0;
    /// The race flow must have started the race by this game time; otherwise the runner starts it.
    double startDeadline = 6.0;
    /// A replay: these recorded inputs, with their frame lengths, are all the race gets (the autopilot
    /// does not ride and the runner taps nothing); `autopilot` then says only whether it rode the
    /// recorded race, which started `recordedStunts` stunts.
    std::shared_ptr<const eng::InputRecording> replay;
    int recordedStunts = 0;
    /// Frames at the recorded pace (a replay watched in a window) rather than as fast as possible.
    bool paced = false;
};
