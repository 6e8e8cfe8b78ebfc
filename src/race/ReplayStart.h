#pragma once
// The race a replay file recorded, set up to run again: its start, its help page, and the generator
// and clock its recording started from.
#include "race/RaceRunOptions.h"
#include "race/ReplayFile.h"

namespace eng {
class App;
}

/// Sets `app` up for the recorded race (call it just before the race runs: the race scene loads
/// next) and gives the runner's options, which play the recorded input to the recording's end.
RaceRunOptions startReplay(eng::App& app, const ReplayFile& replay);
