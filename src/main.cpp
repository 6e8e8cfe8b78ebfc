#include <cstdlib>
#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "bike/PadControls.h"
#include "engine/core/Log.h"
#include "engine/app/App.h"
#include "engine/core/QuoteInput.h"
#include "engine/input/Input.h"
#include "engine/notify/NotificationListing.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "game/GameInfo.h"
#include "race/RaceRunner.h"
#include "race/RaceStartOptions.h"
#include "race/ReplayFile.h"
#include "race/ReplayKeeper.h"
#include "race/ReplayStart.h"
#include "scenes/SceneList.h"

namespace {
// Plays a recorded race from the state it was recorded from; prints its result as --race does.
int playReplay(eng::AppConfig cfg, const std::string& file) {
    ReplayFile replay;
    std::string error;
    if (!ReplayFile::read(file, replay, error)) {
        std::cerr << eng::printableLine(error) << "\n";
        return 2;
    }
    cfg.seed = replay.seed;
    cfg.ads = replay.ads;
    cfg.screenWidth = replay.screenWidth;
    cfg.screenHeight = replay.screenHeight;
    auto made = std::make_unique<eng::App>(cfg);
    if (!cfg.headless && !made->window()) {
        // Nothing to watch it on: the result is still the replay's to print, so it plays headless.
        std::cerr << "No display found: the replay plays headless\n";
        made.reset();
        cfg.headless = true;
        made = std::make_unique<eng::App>(cfg);
    }
    eng::App& app = *made;
    scenes::registerAll(app);
    RaceRunOptions run = startReplay(app, replay);
    run.paced = !cfg.headless;
    nlohmann::json result;
    RaceRunner runner(app, run);
    if (!runner.run(result, error)) {
        // The start comes from the file, not the flags the message may name.
        std::cerr << eng::printableLine("cannot replay " + eng::quoteInput(file) + ": its race cannot run: " + error)
                  << "\n";
        return 2;
    }
    std::cout << result.dump() << std::endl;
    if (app.engine().quitRequested()) {
        // The viewer closed the window: the race as far as it was watched, and no judgement on it.
        std::cerr << "replay: stopped before the recording's end\n";
        return 0;
    }
    // The file knows where its race ended: a run that ends elsewhere is not that race. One line says
    // so, with where it first parted when that was seen.
    const std::string ended = result.value("poseHash", std::string());
    const bool elsewhere = !replay.poseHash.empty() && ended != replay.poseHash;
    if (elsewhere || runner.diverged()) {
        std::string line = "replay: this run parted from the recorded race";
        if (!runner.firstMismatch().empty()) line += " (" + runner.firstMismatch() + ")";
        if (elsewhere) line += ": its racers ended at pose hash " + ended + ", the recording's at " + replay.poseHash;
        std::cerr << eng::printableLine(line) << "\n";
    }
    if (elsewhere) return 1;
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    eng::AppConfig cfg;
    cfg.title = game::kGameName;
    cfg.dataFolder = game::kDataFolder;
    // An installed game finds its assets beside the binary's configured source; a run can point elsewhere.
    const char* assets = std::getenv("DIRTRUSH_ASSETS");
    cfg.assetsDir = assets && *assets ? assets : DR_ASSETS_DIR;
    std::optional<RaceRunOptions> race;
    ReplayFlags replayFlags;
    if (auto rc = parseCommandLine(argc, argv, cfg, race, replayFlags)) return *rc;
    if (cfg.listReminders) {
        // Read only: nothing starts, and the game's progress is not touched.
        std::filesystem::path dir;
        std::string error;
        if (!eng::resolveDataDir(cfg.dataDir, cfg.dataFolder, dir, error)) {
            std::cerr << error << "\n";
            return 2;
        }
        eng::LocalNotifications reminders;
        reminders.openToRead(dir / eng::LocalNotifications::kFileName);
        eng::listNotifications(reminders, std::cout);
        return 0;
    }
    if (replayFlags.replay) return playReplay(cfg, *replayFlags.replay);
    eng::App app(cfg);
    if (!app.dataDirBusy().empty()) {
        std::cerr << eng::printableLine(app.dataDirBusy()) << "\n";
        return 2;
    }
    scenes::registerAll(app);
    eng::log().log(cfg.padLog ? spdlog::level::info : spdlog::level::debug,
                   "pad map: in a race {}; in the menus the d-pad or the left stick moves the focus, A presses, "
                   "B goes back",
                   PadControls::describe());
    // Every race of the run is kept as last.replay (and in the --record file).
    std::unique_ptr<ReplayKeeper> keeper;
    if (eng::Input::current()) {
        keeper = std::make_unique<ReplayKeeper>(app, replayFlags.record);
        keeper->install();
    }
    if (!race) {
        const int rc = app.run();
        const bool kept = !keeper || keeper->finish();
        return rc == 0 && !kept ? 1 : rc;
    }
    // A headless race instead of a script: the result is the only thing on stdout.
    nlohmann::json result;
    std::string error;
    RaceRunner runner(app, *race);
    if (!runner.run(result, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    std::cout << result.dump() << std::endl;
    if (keeper) {
        if (race->autopilot) keeper->noteAutopilot(runner.stunts());
        if (!keeper->finish()) return 1;
    }
    return 0;
}
