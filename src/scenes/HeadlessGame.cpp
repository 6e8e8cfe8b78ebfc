/*
 * Sets up a headless app on a temporary data folder with the game's scenes registered, and on
 * destruction undoes both the folder and the process-wide race state.
 */
#include "scenes/HeadlessGame.h"

#include <unistd.h>

#include "game/GameInfo.h"
#include "menu/RaceChoice.h"
#include "race/RaceRequest.h"
#include "race/RaceStartOptions.h"
#include "scenes/SceneList.h"

namespace scenes {

HeadlessGame::HeadlessGame(const std::filesystem::path& assets, const std::string& tag, uint64_t seed,
                           double frameTime) {
    // The process id keeps simultaneous runs with the same tag apart.
    dir_ = std::filesystem::temp_directory_path() / ("dirtrush-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    eng::AppConfig cfg;
    cfg.headless = true;
    cfg.seed = seed;
    cfg.dataDir = dir_;
    cfg.dataFolder = game::kDataFolder;
    cfg.assetsDir = assets;
    cfg.frameTime = frameTime;
    app_ = std::make_unique<eng::App>(cfg);
    registerAll(*app_);
}

HeadlessGame::~HeadlessGame() {
    // The app goes before the folder it was given; the resets keep one game's choices out of the
    // next in this process.
    app_.reset();
    raceStartOptions() = {};
    RaceRequest::pending().reset();
    RaceChoice::Reset();
    std::filesystem::remove_all(dir_);
}

}  // namespace scenes
