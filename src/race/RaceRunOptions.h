#pragma once
#include "race/GameManager.h"

/// What a headless race (`--race`) plays.
struct RaceRunOptions {
    GameManager::playVs mode = GameManager::playVs::sixPlayers;
    int level = 1;
    int bike = 0;
    bool autopilot = false;
    /// The race ends here at the latest (game time, seconds).
    double timeLimit = 300.0;
    /// The race flow must have started the race by this game time; otherwise the runner starts it.
    double startDeadline = 6.0;
};
