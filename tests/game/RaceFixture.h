#pragma once
// Starts the game headless in a fresh data folder and loads the race scene, for scene tests that
// drive it through the test driver the way a player would.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/HouseAds.h"
#include "menu/UnlockReveal.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "menu/RaceChoice.h"
#include "race/RaceRequest.h"
#include "race/RaceStartOptions.h"
#include "scenes/SceneList.h"

namespace test {

using Mode = GameManager::playVs;

class GameRun {
public:
    explicit GameRun(uint64_t seed = 1, std::filesystem::path assets = DR_ASSETS_DIR, int screenWidth = 1280,
                     int screenHeight = 720)
        : seed_(seed), assets_(std::move(assets)), screenWidth_(screenWidth), screenHeight_(screenHeight) {
        dir_ = std::filesystem::temp_directory_path() /
               ("dirtrush-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(dir_);
        start("house");
    }
    ~GameRun() {
        app_.reset();
        // What the run chose and asked for: the next test starts as a fresh program.
        raceStartOptions() = {};
        RaceRequest::pending().reset();
        RaceChoice::Reset();
        UnlockReveal::justUnlockedTwo = UnlockReveal::justUnlockedFour = UnlockReveal::justUnlockedSix = 0;
        std::filesystem::remove_all(dir_);
    }
    /// Quits the game and starts it again on the same data folder, as a player launching it again;
    /// `ads` is the advertising back end ("house" or "none").
    void restart(const std::string& ads = "house") {
        app_.reset();
        start(ads);
    }
    /// Takes the house-ad service's frequency cap away, for this run and the restarts that follow (its
    /// settings file in the data folder): for tests of the game's own ad rules.
    void uncapAds() {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / eng::HouseAdSettings::kFileName)
            << R"({"interstitialIntervalSeconds": 0, "firstLaunchQuietSeconds": 0})";
        if (auto* h = eng::HouseAds::current())
            h->cap().settings() = eng::HouseAdSettings::load(dir_ / eng::HouseAdSettings::kFileName);
    }
    /// Quits the game, keeping its data folder.
    void quit() { app_.reset(); }
    /// The command line's `--fps` of the next start (0: none).
    int commandLineFps = 0;
    const std::filesystem::path& dataDir() const { return dir_; }
    eng::App& app() { return *app_; }
    eng::Driver& d() { return app_->driver(); }
    eng::Engine& engine() { return app_->engine(); }

    /// Loads the race scene with the given mode, level (from 1) and bike (from 0).
    void race(Mode mode, int level = 1, int bike = 0, bool skipHelp = true) {
        auto& o = raceStartOptions();
        o.mode = mode;
        o.level = level;
        o.bike = bike;
        if (skipHelp) eng::Prefs::setString("help", "false");
        std::string err;
        ASSERT_TRUE(d().load("GameScene", err)) << err;
        ASSERT_TRUE(engine().sceneError().empty()) << engine().sceneError();
    }

private:
    void start(const std::string& ads) {
        eng::AppConfig cfg;
        cfg.headless = true;
        cfg.seed = seed_;
        cfg.dataDir = dir_;
        cfg.dataFolder = "dirt-rush";
        cfg.assetsDir = assets_;
        cfg.ads = ads;
        cfg.screenWidth = screenWidth_;
        cfg.screenHeight = screenHeight_;
        cfg.fps = commandLineFps;
        app_ = std::make_unique<eng::App>(cfg);
        scenes::registerAll(*app_);
    }
    static int& counter() {
        static int c = 0;
        return c;
    }
    uint64_t seed_;
    std::filesystem::path assets_;
    int screenWidth_, screenHeight_;
    std::filesystem::path dir_;
    std::unique_ptr<eng::App> app_;
};

}  // namespace test
