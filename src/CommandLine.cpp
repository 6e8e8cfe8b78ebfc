// The only file that includes CLI11 (its header is slow to compile).
#include "CommandLine.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/app/FramePacing.h"
#include "engine/core/NumberText.h"
#include "engine/core/QuoteInput.h"
#include "game/GameInfo.h"
#include "race/RaceRunOptions.h"
#include "race/RaceStartOptions.h"

namespace {
// Numbers on the command line are read as text and checked here, by the engine's one number reader,
// so that nan, inf, wrapped negatives and out-of-range values are refused with the flag's name.
struct Numbers {
    // The first complaint, with its flag's name in front. Empty means every value read so far was
    // accepted.
    std::string error;
    // Once an error is held, the text is no longer read and false comes back even for a good
    // value, so the first bad flag is the one reported and `out` stays as it was.
    bool real(const char* flag, const std::string& text, double lo, double hi, double& out) {
        std::string why;
        if (error.empty() && !eng::readReal(text, lo, hi, out, why)) error = std::string(flag) + ": " + why;
        return error.empty();
    }
    bool whole(const char* flag, const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
        std::string why;
        if (error.empty() && !eng::readWhole(text, lo, hi, out, why)) error = std::string(flag) + ": " + why;
        return error.empty();
    }
};
constexpr const char* kRaceScene = "GameScene";
constexpr double kLongestRun = 1e6;  // seconds: --duration and --screenshot-at times

// A file the run will write (a screenshot, a recording): its folder must be there and writable now,
// not found wanting after the whole run. Empty when it is; else why not.
std::string cannotWrite(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(file, ec)) return eng::quoteInput(file) + " is a folder";
    fs::path folder = fs::path(file).parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return "there is no folder " + eng::quoteInput(folder.string());
    if (::access(folder.c_str(), W_OK) != 0)
        return "the folder " + eng::quoteInput(folder.string()) + " is not writable";
    return {};
}
}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, eng::AppConfig& cfg, std::optional<RaceRunOptions>& raceRun,
                                    ReplayFlags& replayFlags) {
    CLI::App cli{std::string(game::kGameName) + ": a side-view dirt-bike racing game.", "dirtrush"};
    cli.get_formatter()->column_width(34);
    std::string seedText, frameTimeText, durationText, levelText, bikeText, timeLimitText, fpsText;
    std::string dataDir, scene, script, recordFile, replayFile, levelFile, checkFile;
    double frameTime = cfg.frameTime;
    std::vector<std::string> shots;
    std::string mode;
    bool runRace = false, autopilot = false;
    std::string rider;
    std::string ads = cfg.ads;
    std::string screen;
    double timeLimit = 300;
    cli.add_flag("--headless", cfg.headless, "Run without a window or sound device (software drawing)");
    cli.add_option("--seed", seedText, "Seed of the random generator, for repeatable runs")->type_name("N");
    cli.add_option("--data-dir", dataDir,
                   "Folder of the stored progress (default: $XDG_DATA_HOME/" + std::string(game::kDataFolder) + ")");
    cli.add_option("--scene", scene, "Start this scene (name or build index) on its own");
    cli.add_option("--script", script, "Run an automation script, then exit")->check(CLI::ExistingFile);
    auto* frameTimeOpt =
        cli.add_option("--frame-time", frameTimeText, "Length of a headless frame in seconds (default 1/60)")
            ->type_name("S");
    auto* durationOpt = cli.add_option("--duration", durationText, "Stop after this many seconds")->type_name("S");
    cli.add_option("--screenshot-at", shots, "Write a PNG of the screen at SECONDS (repeatable)")
        ->type_name("SECONDS FILE")
        ->expected(2)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_option("--screen", screen, "Screen size of a headless run, first window size otherwise (default 1280x720)")
        ->type_name("WxH");
    cli.add_option("--fps", fpsText,
                   "Frames a second in a window, at most (default: the display's refresh rate; also a setting)")
        ->type_name("N");
    cli.add_option("--level", levelText, "Race this level (from 1) whenever the race scene loads")->type_name("N");
    cli.add_option("--level-file", levelFile,
                   "Race the level in FILE (see docs/LEVELS.md) instead of a built-in one, on a throwaway store")
        ->type_name("FILE");
    cli.add_option("--check-level", checkFile,
                   "Ride the level in FILE alone with the steady autopilot, headless, and print as JSON whether it "
                   "can be finished (with its par time) or where the rider got stuck")
        ->type_name("FILE");
    cli.add_option("--bike", bikeText, "Ride this garage bike (from 0) whenever the race scene loads")->type_name("N");
    cli.add_option("--mode", mode, "Race mode whenever the race scene loads")
        ->check(CLI::IsMember(
            {raceModeName(GameManager::playVs::onePlayer), raceModeName(GameManager::playVs::twoPlayers),
             raceModeName(GameManager::playVs::fourPlayers), raceModeName(GameManager::playVs::sixPlayers)}));
    cli.add_flag("--race", runRace,
                 "Play one whole race headless, faster than real time, and print its result as JSON "
                 "(with --mode, --level, --bike, --seed, --autopilot)");
    cli.add_flag("--autopilot", autopilot, "With --race: the player's bike is ridden by the autopilot");
    cli.add_option("--rider", rider,
                   "With --race: the autopilot's style: throttle (holds the throttle, never leans), steady (the "
                   "--autopilot) or booster (steady, with the booster and leaning for the landing)")
        ->check(CLI::IsMember({RaceAutopilot::styleName(RaceAutopilot::Style::throttle),
                               RaceAutopilot::styleName(RaceAutopilot::Style::steady),
                               RaceAutopilot::styleName(RaceAutopilot::Style::booster)}));
    auto* adsOpt = cli.add_option("--ads", ads, "Advertising: house (the game's own ads, the default) or none")
                       ->check(CLI::IsMember({"house", "none"}));
    cli.add_option("--renderer", cfg.renderer,
                   "How a window draws: auto (the graphics card where there is one, else software, the default), "
                   "software (the game's own rasteriser) or gpu (OpenGL or whatever SDL accelerates, even on a "
                   "software driver); headless runs always draw in software")
        ->check(CLI::IsMember({"auto", "software", "gpu"}));
    cli.add_flag("--pad-log", cfg.padLog,
                 "Log each game pad's name and mapping, and the game's pad map, as it connects");
    cli.add_flag("--reminders", cfg.listReminders,
                 "Print the notification channel and the scheduled reminders with their local due times, then exit");
    cli.add_option("--record", recordFile,
                   "Keep every input of this run's race in FILE, with what it started from, for --replay "
                   "(the last race is always kept as last.replay in the data folder)")
        ->type_name("FILE");
    cli.add_option("--replay", replayFile,
                   "Play a recorded race again: headless with --headless (prints the result as JSON, as "
                   "--race does), else in a window at its own pace")
        ->type_name("FILE");
    std::string captureAudio;
    cli.add_option("--capture-audio", captureAudio,
                   "Write what the sound device receives in this run (headless too) to a WAV file at the end")
        ->type_name("FILE.wav");
    auto* timeLimitOpt =
        cli.add_option("--time-limit", timeLimitText, "With --race: end the race after this many seconds of game time")
            ->type_name("S");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << eng::printableLine(e.what()) << "\n";
        return 2;
    }
    auto refuse = [](const std::string& line) {
        std::cerr << eng::printableLine(line) << "\n";
        return 2;
    };
    // An empty value is a mistake (an unset shell variable), never "not given": --data-dir "" would
    // otherwise play on the player's own progress.
    for (const CLI::Option* opt : cli.get_options())
        for (const std::string& value : opt->results())
            if (value.empty() && opt->get_type_size() != 0)
                return refuse(opt->get_name() + " needs a value, got an empty one");
    Numbers num;
    int64_t seed = 0, level = 0, bike = -1;
    double duration = -1;
    if (!seedText.empty()) num.whole("--seed", seedText, 0, INT64_MAX, seed);
    if (!levelText.empty()) num.whole("--level", levelText, 1, 999, level);
    if (!bikeText.empty()) num.whole("--bike", bikeText, 0, 999, bike);
    if (!fpsText.empty()) {
        int64_t fps = 0;
        if (num.whole("--fps", fpsText, eng::FramePacing::kMinRate, eng::FramePacing::kMaxRate, fps))
            cfg.fps = int(fps);
    }
    if (frameTimeOpt->count()) num.real("--frame-time", frameTimeText, 0.001, 0.25, frameTime);
    if (durationOpt->count()) num.real("--duration", durationText, 0.0, kLongestRun, duration);
    if (timeLimitOpt->count())
        num.real("--time-limit", timeLimitText, 1.0, RaceRunOptions::kLongestTimeLimit, timeLimit);
    if (!screen.empty()) {
        // WxH: two whole numbers around one x, each read by the same checked reader.
        const size_t x = screen.find_first_of("xX");
        int64_t w = 0, h = 0;
        std::string why;
        if (x == std::string::npos || !eng::readWhole(std::string_view(screen).substr(0, x), 160, 8192, w, why) ||
            !eng::readWhole(std::string_view(screen).substr(x + 1), 120, 8192, h, why))
            return refuse("--screen: " + eng::quoteInput(screen) + " is not a size WxH from 160x120 to 8192x8192");
        cfg.screenWidth = int(w);
        cfg.screenHeight = int(h);
    }
    if (shots.size() % 2 != 0)
        return refuse("--screenshot-at takes SECONDS FILE, got no file after " + eng::quoteInput(shots.back()));
    std::vector<std::pair<double, std::string>> shotTimes;
    for (size_t i = 0; i + 1 < shots.size(); i += 2) {
        double t = 0;
        if (!num.real("--screenshot-at", shots[i], 0.0, kLongestRun, t)) break;
        if (const std::string why = cannotWrite(shots[i + 1]); !why.empty())
            return refuse("--screenshot-at " + shots[i] + " " + eng::quoteInput(shots[i + 1]) + ": " + why);
        shotTimes.emplace_back(t, shots[i + 1]);
    }
    if (!num.error.empty()) return refuse(num.error);
    auto& race = raceStartOptions();
    if (level > 0) race.level = int(level);
    if (bike >= 0) race.bike = int(bike);
    if (!mode.empty()) race.mode = raceModeFromName(mode);
    if ((autopilot || !rider.empty() || timeLimitOpt->count()) && !runRace)
        return refuse("--autopilot, --rider and --time-limit go with --race");
    if (!levelFile.empty() && !checkFile.empty()) return refuse("--level-file and --check-level each take the level");
    if ((!levelFile.empty() || !checkFile.empty()) && !levelText.empty())
        return refuse("--level-file and --check-level race the file's level: they take no --level");
    // The file's level has no place of its own in a store (it races as the level after the built-in
    // ones, whatever file it came from): a kept ghost or best time would meet another file's track.
    if ((!levelFile.empty() || !checkFile.empty()) && !dataDir.empty())
        return refuse("--level-file and --check-level race on a throwaway store: they take no --data-dir");
    // A replay starts from a built-in level's number: it cannot carry the file.
    if ((!levelFile.empty() || !checkFile.empty()) && !recordFile.empty())
        return refuse("--level-file and --check-level take no --record: a replay races built-in levels only");
    if (!checkFile.empty()) {
        if (runRace || autopilot || !mode.empty() || !scene.empty() || !script.empty() || durationOpt->count() ||
            !replayFile.empty())
            return refuse(
                "--check-level rides alone with the autopilot: it takes no --race, --autopilot, --mode, --scene, "
                "--script, --duration or --replay");
        // The check is a headless race of one rider, on a throwaway store (below).
        runRace = autopilot = true;
        race.mode = GameManager::playVs::onePlayer;
        levelFile = checkFile;
    }
    race.levelFile = levelFile;
    if (!captureAudio.empty()) cfg.captureAudio = captureAudio;
    if (!replayFile.empty()) {
        // Everything the race starts from comes from the file; a flag that would change it is refused.
        if (runRace || !scene.empty() || !script.empty() || !recordFile.empty() || !seedText.empty() ||
            !levelText.empty() || !bikeText.empty() || !mode.empty() || durationOpt->count() || !shots.empty() ||
            adsOpt->count() || !screen.empty() || frameTimeOpt->count() || !dataDir.empty() || !levelFile.empty())
            return refuse(
                "--replay plays the race its file holds, as it was started, on a throwaway store: it takes no "
                "--race, --scene, --script, --record, --seed, --level, --level-file, --bike, --mode, --ads, "
                "--screen, --frame-time, --duration, --screenshot-at or --data-dir");
        // A throwaway store: watching a race again pays no coins and keeps no ghost.
        replayFlags.replay = replayFile;
        cfg.throwawayData = true;
        return std::nullopt;
    }
    if (!recordFile.empty()) {
        if (const std::string why = cannotWrite(recordFile); !why.empty()) return refuse("--record: " + why);
        replayFlags.record = recordFile;
    }
    if (runRace) {
        if (!scene.empty() || !script.empty())
            return refuse("--race plays the race scene itself: it takes no --scene or --script");
        if (durationOpt->count())
            return refuse("--race ends with the race: it takes no --duration (--time-limit S caps the game time)");
        RaceRunOptions r;
        r.mode = race.mode.value_or(GameManager::playVs::sixPlayers);
        r.level = race.level.value_or(1);
        r.bike = race.bike.value_or(0);
        r.autopilot = autopilot || !rider.empty();
        if (!rider.empty()) RaceAutopilot::styleFromName(rider, r.rider);
        r.levelFile = levelFile;
        r.check = !checkFile.empty();
        r.timeLimit = timeLimit;
        raceRun = r;
        // No window, and one physics step per frame unless asked otherwise.
        cfg.headless = true;
        // The result depends on the flags alone: a fixed seed unless one is given, and a throwaway
        // store unless --data-dir names one, so that the player's own progress is neither read nor paid.
        if (seedText.empty()) seedText = "1", seed = 1;
        cfg.throwawayData = true;
        // A race's result is about the folder it names: it never plays on a stand-in.
        cfg.dataDirMustBeFree = true;
        if (frameTimeOpt->count() == 0) frameTime = 0.02;
    }
    if (!levelFile.empty()) cfg.throwawayData = true;
    cfg.ads = ads;
    if (!seedText.empty()) cfg.seed = uint64_t(seed);
    if (!dataDir.empty()) cfg.dataDir = dataDir;
    if (!scene.empty()) cfg.scene = scene;
    // A level file given on its own is raced at once.
    if (scene.empty() && script.empty() && !levelFile.empty() && !runRace) cfg.scene = kRaceScene;
    if (!script.empty()) cfg.script = script;
    cfg.frameTime = frameTime;
    if (duration >= 0) cfg.duration = duration;
    for (auto& [t, file] : shotTimes) cfg.screenshots.emplace_back(t, file);
    if (cfg.headless && !runRace && script.empty() && !cfg.duration && cfg.screenshots.empty())
        return refuse(
            "--headless runs until its --script ends or for --duration S (or until the last --screenshot-at): "
            "give one of them");
    return std::nullopt;
}
