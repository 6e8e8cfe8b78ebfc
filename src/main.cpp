#include <cstdlib>

#include "CommandLine.h"
#include "engine/app/App.h"
#include "game/GameInfo.h"
#include "scenes/SceneList.h"

int main(int argc, char** argv) {
    eng::AppConfig cfg;
    cfg.title = game::kGameName;
    cfg.dataFolder = game::kDataFolder;
    // An installed game finds its assets beside the binary's configured source; a run can point elsewhere.
    const char* assets = std::getenv("DIRTRUSH_ASSETS");
    cfg.assetsDir = assets && *assets ? assets : DR_ASSETS_DIR;
    if (auto rc = parseCommandLine(argc, argv, cfg)) return *rc;
    eng::App app(cfg);
    scenes::registerAll(app);
    return app.run();
}
