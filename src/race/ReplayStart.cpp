#include "race/ReplayStart.h"

#include <memory>

#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "race/GameManager.h"
#include "race/RaceRequest.h"

RaceRunOptions startReplay(eng::App& app, const ReplayFile& replay) {
    RaceRequest::pending() = RaceRequest::FromReplay(replay.level, replay.bike, replay.mode, replay.racerNames);
    if (replay.helpSeen) eng::Prefs::setString(GameManager::help, "false");
    // The recorded keys and buttons mean what they meant in the race (the file was checked when it
    // was read).
    std::string why;
    if (auto keys = KeyBindings::decode(replay.keyBindings, why)) KeyBindings::use(*keys);
    if (auto buttons = PadBindings::decode(replay.padBindings, why)) PadBindings::use(*buttons);
    // The race scene loads next, from the generator and clock its recording started from.
    app.engine().random().restore(replay.random);
    app.engine().time().restore(replay.clock);
    RaceRunOptions run;
    run.mode = replay.mode;
    run.level = replay.level;
    run.bike = replay.bike;
    run.autopilot = replay.autopilot;
    run.recordedStunts = replay.stunts;
    run.replay = std::make_shared<eng::InputRecording>(replay.input);
    run.timeLimit = 1e9;  // the recording ends the race where it ended
    return run;
}
