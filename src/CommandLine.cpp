// The only file that includes CLI11 (its header is slow to compile).
#include "CommandLine.h"

#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "game/GameInfo.h"
#include "race/RaceRunOptions.h"
#include "race/RaceStartOptions.h"

std::optional<int> parseCommandLine(int argc, char** argv, eng::AppConfig& cfg, std::optional<RaceRunOptions>& raceRun) {
    CLI::App cli{std::string(game::kGameName) + ": a side-view dirt-bike racing game.", "dirtrush"};
    cli.get_formatter()->column_width(34);
    std::optional<uint64_t> seed;
    std::string dataDir, scene, script;
    double frameTime = cfg.frameTime;
    double duration = -1;
    std::vector<std::string> shots;
    int level = 0, bike = -1;
    std::string mode;
    bool runRace = false, autopilot = false;
    std::string screen;
    double timeLimit = 300;
    cli.add_flag("--headless", cfg.headless, "Run without a window or sound device (software drawing)");
    cli.add_option("--seed", seed, "Seed of the random generator, for repeatable runs");
    cli.add_option("--data-dir", dataDir, "Folder of the stored progress (default: $XDG_DATA_HOME/" +
                                              std::string(game::kDataFolder) + ")");
    cli.add_option("--scene", scene, "Start this scene (name or build index) on its own");
    cli.add_option("--script", script, "Run an automation script, then exit")->check(CLI::ExistingFile);
    auto* frameTimeOpt = cli.add_option("--frame-time", frameTime, "Length of a headless frame in seconds (default 1/60)")
        ->check(CLI::Range(0.001, 0.25));
    cli.add_option("--duration", duration, "Stop after this many seconds")->check(CLI::Range(0.0, 1e6));
    cli.add_option("--screenshot-at", shots, "Write a PNG of the screen at SECONDS (repeatable)")
        ->type_name("SECONDS FILE")
        ->expected(2)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_option("--screen", screen, "Screen size of a headless run, first window size otherwise (default 1280x720)")
        ->type_name("WxH");
    cli.add_option("--level", level, "Race this level (from 1) whenever the race scene loads")->check(CLI::Range(1, 999));
    cli.add_option("--bike", bike, "Ride this garage bike (from 0) whenever the race scene loads")
        ->check(CLI::Range(0, 999));
    cli.add_option("--mode", mode, "Race mode whenever the race scene loads")
        ->check(CLI::IsMember({raceModeName(GameManager::playVs::onePlayer), raceModeName(GameManager::playVs::twoPlayers),
                               raceModeName(GameManager::playVs::fourPlayers), raceModeName(GameManager::playVs::sixPlayers)}));
    cli.add_flag("--race", runRace,
                 "Play one whole race headless, faster than real time, and print its result as JSON "
                 "(with --mode, --level, --bike, --seed, --autopilot)");
    cli.add_flag("--autopilot", autopilot, "With --race: the player's bike is ridden by the autopilot");
    cli.add_option("--time-limit", timeLimit, "With --race: end the race after this many seconds of game time")
        ->check(CLI::Range(1.0, 3600.0));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    if (!screen.empty()) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        if (std::sscanf(screen.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 160 ||
            h < 120 || w > 8192 || h > 8192) {
            std::cerr << "--screen: '" << screen << "' is not a size WxH from 160x120 to 8192x8192\n";
            return 2;
        }
        cfg.screenWidth = w;
        cfg.screenHeight = h;
    }
    auto& race = raceStartOptions();
    if (level > 0) race.level = level;
    if (bike >= 0) race.bike = bike;
    if (!mode.empty()) race.mode = raceModeFromName(mode);
    if ((autopilot || timeLimit != 300) && !runRace) {
        std::cerr << "--autopilot and --time-limit go with --race\n";
        return 2;
    }
    if (runRace) {
        if (!scene.empty() || !script.empty()) {
            std::cerr << "--race plays the race scene itself: it takes no --scene or --script\n";
            return 2;
        }
        RaceRunOptions r;
        r.mode = race.mode.value_or(GameManager::playVs::sixPlayers);
        r.level = race.level.value_or(1);
        r.bike = race.bike.value_or(0);
        r.autopilot = autopilot;
        r.timeLimit = timeLimit;
        raceRun = r;
        // No window, and one physics step per frame unless asked otherwise.
        cfg.headless = true;
        if (frameTimeOpt->count() == 0) frameTime = 0.02;
    }
    cfg.seed = seed;
    if (!dataDir.empty()) cfg.dataDir = dataDir;
    if (!scene.empty()) cfg.scene = scene;
    if (!script.empty()) cfg.script = script;
    cfg.frameTime = frameTime;
    if (duration >= 0) cfg.duration = duration;
    for (size_t i = 0; i + 1 < shots.size(); i += 2) {
        try {
            size_t used = 0;
            double t = std::stod(shots[i], &used);
            if (used != shots[i].size() || t < 0) throw std::invalid_argument("bad");
            cfg.screenshots.emplace_back(t, shots[i + 1]);
        } catch (const std::exception&) {
            std::cerr << "--screenshot-at: '" << shots[i] << "' is not a time in seconds\n";
            return 2;
        }
    }
    return std::nullopt;
}
