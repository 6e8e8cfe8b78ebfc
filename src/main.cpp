#include <cstdlib>
#include <iostream>

#include "CommandLine.h"
#include "engine/app/App.h"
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
    eng::App app(cfg);
    scenes::registerAll(app);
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
