#pragma once
#include <optional>

#include "engine/app/App.h"
#include "race/RaceRunOptions.h"

/// The replay files a run names: where its races are recorded (--record), or what it plays (--replay).
struct ReplayFlags {
    std::optional<std::string> record;
    std::optional<std::string> replay;
};

/// Parses the command line into the application's settings. Returns an exit code when the program
/// should stop at once (0 after --help, 2 after a bad flag or value, with one line naming it). With
/// --race, `race` holds the race to play headless.
std::optional<int> parseCommandLine(int argc, char** argv, eng::AppConfig& cfg, std::optional<RaceRunOptions>& race,
                                    ReplayFlags& replay);
