/*
 * Steps the app frame by frame through a race's countdown and a stretch of autopilot riding, with
 * both waits measured on the engine's own clock. The race options are filled in before the scene
 * loads. The countdown loop then watches for the race manager's start flag, and the ride loop
 * alternates one autopilot step with one frame.
 */
#include "scenes/race/MidRace.h"

#include "engine/app/App.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "race/GameManager.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"
#include "race/RaceStartOptions.h"

namespace scenes {

bool rideToMidRace(eng::App& app, int level, double rideSeconds, std::string& error,
                   const std::function<void()>& atGo) {
    auto& o = raceStartOptions();
    o.mode = GameManager::playVs::sixPlayers;
    o.level = level;
    o.bike = 0;
    eng::Prefs::setString("help", "false");
    auto& driver = app.driver();
    auto& engine = app.engine();
    if (!driver.load("GameScene", error)) return false;
    if (!engine.sceneError().empty()) return error = engine.sceneError(), false;
    bool goTaken = false;
    double goAt = -1;
    const double t0 = engine.time().time();
    // Ends at the start of the race or after 10 s; the flag check below the loop tells the two
    // apart.
    while (engine.time().time() - t0 < 10) {
        driver.frames(1);
        if (!GameManager::_instance.exists() || !RaceManager::_instance.exists())
            return error = "the race scene has no race controller", false;
        auto* text = GameManager::_instance->raceCountDownTxt.get();
        const double now = engine.time().time();
        // Keeps the time of the first frame that showed "GO"; -1 means not seen yet.
        if (goAt < 0 && text && text->text == "GO" && text->object().activeInHierarchy()) goAt = now;
        // "GO" comes in faded out and shows in full when its fade starts, 0.1 s later.
        if (!goTaken && goAt >= 0 && now - goAt >= 0.099) {
            goTaken = true;
            if (atGo) atGo();
        }
        // Checked last, so a frame that reaches both points still makes the "GO" call first.
        if (RaceManager::_instance->isRaceStarted) break;
    }
    if (!RaceManager::_instance->isRaceStarted) return error = "the race did not start", false;
    RaceAutopilot pilot(driver);
    const double start = engine.time().time();
    while (engine.time().time() - start < rideSeconds) {
        pilot.step();
        driver.frames(1);
    }
    return true;
}

}  // namespace scenes
