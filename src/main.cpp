#include <cstdlib>
#include <iostream>

#include "CommandLine.h"
#include "bike/PadControls.h"
#include "engine/core/Log.h"
#include "engine/app/App.h"
#include "engine/notify/NotificationListing.h"
#include "engine/prefs/DataDir.h"
#include "game/GameInfo.h"
#include "race/RaceRunner.h"
#include "scenes/SceneList.h"

int main(int argc, char** argv) {
    eng::AppConfig cfg;
    cfg.title = game::kGameName;
    cfg.dataFolder = game::kDataFolder;
    // An installed game finds its assets beside the binary's configured source; a run can point elsewhere.
    const char* assets = std::getenv("DIRTRUSH_ASSETS");
    cfg.assetsDir = assets && *assets ? assets : DR_ASSETS_DIR;
    std::optional<RaceRunOptions> race;
    if (auto rc = parseCommandLine(argc, argv, cfg, race)) return *rc;
    if (cfg.listReminders) {
        // Read only: nothing starts, and the game's progress is not touched.
        std::filesystem::path dir;
        std::string error;
        if (!eng::prepareDataDir(cfg.dataDir, cfg.dataFolder, dir, error)) {
            std::cerr << error << "\n";
            return 2;
        }
        eng::LocalNotifications reminders;
        reminders.open(dir / eng::LocalNotifications::kFileName);
        eng::listNotifications(reminders, std::cout);
        return 0;
    }
    eng::App app(cfg);
    scenes::registerAll(app);
    eng::log().log(cfg.padLog ? spdlog::level::info : spdlog::level::debug,
                   "pad map: in a race {}; in the menus the d-pad or the left stick moves the focus, A presses, "
                   "B goes back",
                   PadControls::describe());
    if (!race) return app.run();
    // A headless race instead of a script: the result is the only thing on stdout.
    nlohmann::json result;
    std::string error;
    if (!RaceRunner(app, *race).run(result, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    std::cout << result.dump() << std::endl;
    return 0;
}
