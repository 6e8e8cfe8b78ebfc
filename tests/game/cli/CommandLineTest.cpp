// The game binary as a new user or a hostile script meets it: every bad flag or number ends the run with
// one line that names it and exit code 2, and a --race never touches the player's own progress.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/DataDirLock.h"

namespace fs = std::filesystem;

namespace {

// What one run of the game left behind. An exit status lies between 0 and 255, so -1 can stand for
// a run that did not end by exiting.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// Runs the real binary as a separate process through the shell, inside a folder of the test's own.
// The tests judge it by its exit code, its two output streams and the files it leaves on disk.
class GameBinary : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders. The folder is cleared first because a killed run may have left one under the same
    // name.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dirtrush-cli-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps the bytes exactly as given, which the tests with control characters and a
    // byte order mark need. The stream is a temporary, closed at the end of its statement, so the
    // file is complete before the game reads it. Returns the full path for use in the arguments.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    // A file that cannot be opened reads as an empty string, so a missing file and an empty one
    // look the same to the caller.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Runs the game with `args` (already quoted as the shell needs) and an environment prefix; a run that
    // hangs is cut off after 240 s (exit code 124): a sanitized binary on a busy machine needs the room.
    Outcome game(const std::string& args, const std::string& env = "") {
        // Running from inside `dir` puts relative output files there, and the dummy drivers do
        // without a window or a sound device. `env` goes in front of `timeout`, which passes the
        // variables on to the game. Both streams go to fixed file names that the next run
        // overwrites, so they are read back straight away.
        const std::string cmd = "cd " + dir.string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env +
                                " timeout 240 " + DR_GAME_BINARY + " " + args + " > out.txt 2> err.txt";
        int status = std::system(cmd.c_str());
        Outcome r;
        // `std::system` gives a wait status, not an exit code: the code has to be unpacked, and
        // that is valid just for a process that exited.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir / "out.txt");
        r.err = slurp(dir / "err.txt");
        return r;
    }
    // Gives each run the test's data folder. Tests about `--data-dir` itself, or about a run
    // without one, build their arguments without this helper.
    std::string headless() const { return "--headless --data-dir " + (dir / "data").string(); }
    /// Runs `script` headless: it ends with exit code 2 and a complaint that starts with FILE:LINE and
    /// says `says`.
    void expectScriptError(const std::string& script, int line, const std::string& says);

    // Holds all that a test writes and what its runs print; removed again in TearDown.
    fs::path dir;
};

// The lines a run printed besides the engine's informational log.
std::string complaints(const std::string& err) {
    // Each kept line gets a newline, even a last one that had none, so counting newlines counts
    // complaints: "a", "[info] b", "c" become two.
    std::istringstream in(err);
    std::string line, kept;
    while (std::getline(in, line))
        if (line.find("[info]") == std::string::npos) kept += line + "\n";
    return kept;
}

// Declared in the class and defined here because it uses `complaints`, which comes after the
// class.
void GameBinary::expectScriptError(const std::string& script, int line, const std::string& says) {
    const std::string file = write("case.txt", script);
    const Outcome r = game(headless() + " --script " + file);
    EXPECT_EQ(r.code, 2) << script << r.err;
    const std::string said = complaints(r.err);
    // `rfind` from position 0 is a starts-with test: the first complaint has to open with the
    // place, such as `case.txt:2: ` after its folder, and nothing may be said before it.
    EXPECT_EQ(said.rfind(file + ":" + std::to_string(line) + ": ", 0), 0u) << script << r.err;
    EXPECT_NE(said.find(says), std::string::npos) << script << r.err;
}

// Each case is a whole run, and the arguments go through the shell, so `''` reaches the game as an
// empty argument and not as a missing one.
TEST_F(GameBinary, BadFlagsAndValuesAreOneLineNamingTheFlag) {
    struct Case {
        std::string args;
        const char* says;
    };
    // A path the game could write to, so that in the screenshot cases the time is what is wrong
    // and not the file.
    const std::string shot = (dir / "shot.png").string();
    // Where `says` is just the flag, the wording is left open. 1e-310 is finite and above zero yet
    // below the smallest normal double, about 2.2e-308, so a plain check for zero or NaN would let
    // it through. The long seed does not fit in 64 bits.
    const Case cases[] = {
        {"--scene GameScene --frame-time nan --duration 1", "--frame-time: 'nan' is not a finite number"},
        {"--scene GameScene --frame-time 1e-310 --duration 1", "--frame-time"},
        {"--scene GameScene --duration nan", "--duration: 'nan' is not a finite number"},
        {"--scene GameScene --duration inf", "--duration"},
        {"--scene GameScene --screenshot-at nan " + shot, "--screenshot-at: 'nan'"},
        {"--scene GameScene --screenshot-at inf " + shot, "--screenshot-at: 'inf'"},
        {"--scene GameScene --screenshot-at 1e300 " + shot, "--screenshot-at: '1e300' is out of range"},
        {"--scene GameScene --screenshot-at 0.5", "--screenshot-at takes SECONDS FILE"},
        {"--scene GameScene", "--headless runs until"},
        {"", "--headless runs until"},
        {"--scene GameScene --duration 1 --seed -1", "--seed: '-1' is out of range"},
        {"--scene GameScene --duration 1 --seed 99999999999999999999999", "--seed"},
        {"--scene GameScene --duration 1 --level 0", "--level"},
        {"--scene GameScene --duration 1 --bike 1e3", "--bike: '1e3' is not a whole number"},
        {"--scene 99999999999 --duration 1", "no scene with build index '99999999999'"},
        {"--race --time-limit nan", "--time-limit: 'nan' is not a finite number"},
        {"--race --duration 1", "--race ends with the race: it takes no --duration"},
        {"--time-limit 10", "go with --race"},
        // An empty value is never "not given" (an unset shell variable would pick the player's own
        // progress folder for --data-dir "").
        {"--scene GameScene --duration 1 --seed ''", "--seed needs a value"},
        {"--scene GameScene --duration 1 --level ''", "--level needs a value"},
        {"--scene GameScene --duration 1 --bike ''", "--bike needs a value"},
        {"--scene GameScene --duration 1 --record ''", "--record needs a value"},
        {"--scene GameScene --duration 1 --screen ''", "--screen needs a value"},
        {"--scene '' --duration 1", "--scene needs a value"},
        // Files the run would write are looked at before it starts, not after.
        {"--scene GameScene --duration 1 --screenshot-at 0.5 /nonexistent/x.png", "there is no folder '/nonexistent'"},
        {"--scene GameScene --duration 1 --screenshot-at 0.5 " + dir.string(), "is a folder"},
        {"--race --record /nonexistent/x.replay", "--record: there is no folder '/nonexistent'"},
        {"--scene GameScene --duration 1 --renderer opengl", "--renderer: opengl not in {auto,software,gpu}"},
    };
    for (const auto& c : cases) {
        const Outcome r = game(headless() + " " + c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.err;
        const std::string said = complaints(r.err);
        // Exactly one line: neither a silent failure nor a second complaint that follows from the
        // first.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.args << "\n" << r.err;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.args << "\n" << r.err;
    }
    // --data-dir "" once played on the player's own progress folder.
    const fs::path home = dir / "home";
    // `headless()` is not used here because it would already give a data folder. Both variables
    // point into the test's folder, so even a run that fell back to the player's own place would
    // stay away from the real one.
    const Outcome r = game("--headless --scene GameScene --duration 1 --data-dir ''",
                           "XDG_DATA_HOME=" + home.string() + " HOME=" + home.string());
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(complaints(r.err), "--data-dir needs a value, got an empty one\n");
    // The refusal has to come before a store is opened: not even an empty folder may appear.
    EXPECT_FALSE(fs::exists(home));
}

TEST_F(GameBinary, ScriptNumbersAreScriptErrorsNotAborts) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    };
    // `line` is the script line that has to be blamed, 2 where a load comes first. The values fail
    // in different ways: 1e300 is far beyond any integer, 1.5 would lose its fraction, and
    // 99999999999 does not fit in 32 bits.
    const Case cases[] = {
        {"advance 1e-310\n", 1, "advance takes seconds"},
        {"load GameScene\nexpect time ~= 0 1e-310\n", 2, "~= takes a tolerance"},
        {"load GameScene\nprint GameManager#99999999999.levelNumber\n", 2, "out of range"},
        {"load 99999999999\n", 1, "no scene with build index"},
        {"load GameScene\nset GameManager.levelNumber 1e300\n", 2, "takes a whole number"},
        {"load GameScene\nset GameManager.levelNumber 1.5\n", 2, "takes a whole number"},
    };
    for (const auto& c : cases) expectScriptError(c.script, c.line, c.says);
}

TEST_F(GameBinary, BadPadAndFocusLinesAreScriptErrors) {
    struct Case {
        const char* script;
        const char* says;
    };
    // These cover an unknown name, a value outside its range, a bad pad number, an unknown action
    // and words left over at the end. A trigger goes from 0 to 1, so -0.5 is refused for it.
    const Case cases[] = {
        {"pad press 0 Z\n", "unknown pad button 'Z'"},
        {"pad axis 0 Wheel 0.5\n", "unknown pad axis 'Wheel'"},
        {"pad axis 0 LeftTrigger -0.5\n", "pad axis LeftTrigger takes 0 to 1"},
        {"pad axis 0 LeftX 2\n", "pad axis takes a value"},
        {"pad press -1 A\n", "pad takes a pad number"},
        {"pad wiggle 0\n", "pad takes 'connect ID [NAME]'"},
        {"pad connect 0 \"one\" extra\n", "pad takes 'connect ID [NAME]'"},
        {"focus away\n", "focus takes 'lost' or 'gained'"},
    };
    for (const auto& c : cases) expectScriptError(std::string("load GameScene\n") + c.script, 2, c.says);
}

TEST_F(GameBinary, PadLogNamesEachPadAndTheMapOnlyWhenAsked) {
    const std::string file = write("pad.txt", "load GameScene\npad connect 3 \"Arcade Stick\"\nframes 1\n");
    // The same script runs with and without the flag, and comparing with `asked` checks both
    // directions: the lines appear when wanted and are absent otherwise. The whole of stderr is
    // searched, because `complaints` would drop lines marked as information.
    for (bool asked : {true, false}) {
        const Outcome r = game(headless() + (asked ? " --pad-log" : "") + " --script " + file);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err.find("game pad 3 connected: 'Arcade Stick'") != std::string::npos, asked) << r.err;
        EXPECT_EQ(r.err.find("pad map: in a race throttle = RightTrigger or A;") != std::string::npos, asked) << r.err;
    }
}

TEST_F(GameBinary, AWreckAfterARefusedNonFinitePoseLogsOneLineAndPlayGoesOn) {
    // NaN is not a number from the start. 1e30 still fits in a float, but the product of two such
    // scales, 1e60, does not.
    for (const char* pose : {"position (nan, nan, nan)", "scale (1e30, 1e30, 1e30)"}) {
        const std::string file =
            write("wreck.txt", std::string("load GameScene\nadvance 7\n") + "set DirtBikeController:" + pose +
                                   "\ncall DirtBikeController.DestroyBike\nadvance 3\n" +
                                   "expect DirtBikeController:position.x > -1000\n" +
                                   "expect DirtBikeController:position.y > -1000\n");
        // Exit code 0 also means that both position checks at the end of the script held, so the
        // bike was neither lost nor dropped far away after the wreck.
        const Outcome r = game(headless() + " --script " + file);
        EXPECT_EQ(r.code, 0) << pose << "\n" << r.err;
        const std::string said = complaints(r.err);
        // Play goes on for three seconds after the wreck, so a refusal repeated on each physics
        // step would give many lines here.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << pose << "\n" << r.err;
        EXPECT_NE(said.find("physics: refused"), std::string::npos) << pose << "\n" << r.err;
    }
}

TEST_F(GameBinary, AHugeOrBinaryTokenIsQuotedShortAndEscaped) {
    // NOLINTNEXTLINE(bugprone-string-constructor): a huge input on purpose
    const std::string huge = write("huge.txt", "advance 0.1\nbogus" + std::string(10'000'000, 'x') + "\n");
    // The bad word is ten million characters long; the complaint has to name it by its beginning
    // and stay short.
    Outcome r = game(headless() + " --script " + huge);
    EXPECT_EQ(r.code, 2);
    // The limit is on the whole of stderr, path and log lines included, so the word cannot slip
    // out through another message either.
    EXPECT_LT(r.err.size(), 400u);
    EXPECT_NE(r.err.find(huge + ":2: unknown verb 'bogusxxx"), std::string::npos) << r.err.substr(0, 400);

    // Printed raw, the escape sequence would clear the user's terminal and the bell would sound.
    const std::string binary = write("binary.txt", "frob\x1b[2J\x07\xff\x9b\n");
    r = game(headless() + " --script " + binary);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.err.find('\x07'), std::string::npos);
    // The doubled backslashes make the test look for the visible text `\x1B`, four plain
    // characters, and not for the byte itself.
    EXPECT_NE(r.err.find("unknown verb 'frob\\x1B[2J\\x07\\xFF\\x9B'"), std::string::npos) << r.err;

    // The literal is split after the byte order mark because a hex escape takes as many hex digits
    // as follow: joined up, the `a` of `advance` would be read as part of `\xBF`.
    const std::string bom = write("bom.txt",
                                  "\xEF\xBB\xBF"
                                  "advance 0.1\nexpect time > 0\n");
    r = game(headless() + " --script " + bom);
    // The mark has to be skipped and the first line still obeyed: without the advance, `time > 0`
    // would fail.
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(GameBinary, RaceWithoutDataDirLeavesThePlayersSaveAloneAndRepeats) {
    // The player's own progress, where the game keeps it when no --data-dir is given.
    const fs::path home = dir / "home";
    // The place the game would look under either variable, filled with progress that a wrong run
    // would change or read.
    const fs::path save = home / "dirt-rush" / "prefs.json";
    fs::create_directories(save.parent_path());
    const std::string progress = "{\n  \"levelUnlocked_twoPlayers\": 7,\n  \"totalCoins\": 12345\n}\n";
    std::ofstream(save, std::ios::binary) << progress;
    // TMPDIR puts the run's throwaway folder inside `dir`, where the end of the test can look for
    // leftovers.
    const std::string env = "XDG_DATA_HOME=" + home.string() + " HOME=" + home.string() + " TMPDIR=" + dir.string();
    const std::string args = "--race --mode two --level 1 --autopilot --time-limit 60";
    auto result = [&] {
        const Outcome r = game(args, env);
        EXPECT_EQ(r.code, 0) << r.err;
        // With exceptions off, bad output comes back as a discarded value, so the test reports
        // what was printed and does not end in a throw.
        nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << r.out;
        // The wall time is measured on the real clock and differs from run to run; the rest of the
        // result has to repeat.
        if (!j.is_discarded()) j.erase("wallTime");
        return j;
    };
    const nlohmann::json first = result();
    const nlohmann::json second = result();
    EXPECT_EQ(first, second);
    ASSERT_TRUE(first.contains("totalCoins"));
    // Had the player's save been read, the total would include its 12345 coins and be more than
    // this race paid.
    EXPECT_EQ(first["totalCoins"], first["coinsPaid"]) << "a fresh store starts from no coins";
    // Compared as text, so even the same values written out again in another layout would count as
    // a change.
    EXPECT_EQ(slurp(save), progress);
    // Nothing is left behind in the temporary folder either.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().string().find("dirt-rush-"), std::string::npos) << e.path();
}

// 3.4e38 is just under the largest float, about 3.403e38, and 1e39 is beyond it. 2147483647 is the
// largest 32-bit int, so one step more would overflow.
TEST_F(GameBinary, SetRefusesValuesOutsideAFieldsRangeBeforeTheyReachThePhysics) {
    // Each of these once aborted in Box2D, hung the run or overflowed; each is a script error now.
    const char* sets[] = {
        "RearWheel@CircleCollider2D.density 3.4e38",
        "RearWheel@CircleCollider2D.density -3.4e38",
        "RearWheel@CircleCollider2D.friction -1",
        "RearWheel@CircleCollider2D.friction -3.4e38",
        "WheelJoint2D.anchor (3e38, 0)",
        "WheelJoint2D.anchor (-3e38, 0)",
        "WheelJoint2D.dampingRatio -1",
        "WheelJoint2D.frequency 3.4e38",
        "Animator.speed 3.4e38",
        "GhostRider.step 2147483647",
        "RacePause.resumeTimeScale 1e39",
        "RacePause.isPaused 2",
    };
    for (const char* set : sets) {
        SCOPED_TRACE(set);
        expectScriptError(std::string("load GameScene\nadvance 6\nset ") + set + "\nadvance 10\n", 3, "takes ");
    }
    // The ranges leave room for every value the game itself uses.
    const std::string fine = write("fine.txt",
                                   "load GameScene\nadvance 6\n"
                                   "set RearWheel@CircleCollider2D.friction 100\n"
                                   "set RearWheel@CircleCollider2D.density 10000\n"
                                   "set WheelJoint2D.frequency 1000\n"
                                   "set Animator.speed 100\n"
                                   "advance 10\n");
    // The other side of the limits: large but usable values are accepted, and the race runs on
    // with them for ten more seconds.
    const Outcome r = game(headless() + " --script " + fine);
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(GameBinary, ASecondCopyOnOneDataFolderNeitherWritesItNorLosesItsWrites) {
    // The first copy holds the folder (this test, through the same lock the game takes).
    const fs::path data = dir / "data";
    // A balance that is easy to recognise, written before the lock is taken so that the file is
    // there when the other copies start.
    std::ofstream(data / "prefs.json") << "{\"totalCoins\": 777}\n";
    eng::DataDirLock first;
    std::string error;
    // The lock is held by this process and the game runs in another, as with two copies started by
    // a player.
    ASSERT_EQ(first.acquire(data, error), eng::DataDirLock::Result::Locked) << error;

    // A race asked to use this very folder cannot do so and ends at once, with no result on stdout
    // that a script could take for a race that was run.
    const Outcome race = game("--race --mode two --level 1 --autopilot --time-limit 20 --data-dir " + data.string());
    EXPECT_EQ(race.code, 2) << race.err;
    EXPECT_EQ(race.out, "");
    EXPECT_EQ(complaints(race.err),
              "another copy of Dirt Rush runs on the data folder " + data.string() + ": try again when it has ended\n");

    const std::string script = write("coins.txt", "pref set totalCoins int 5\nprint pref:totalCoins\n");
    // A script run goes on, but on a store of its own: it reads back the 5 it wrote while the file
    // in the shared folder keeps its 777. TMPDIR keeps that store inside the test's folder.
    const Outcome second =
        game("--headless --data-dir " + data.string() + " --script " + script, "TMPDIR=" + dir.string());
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("pref:totalCoins = 5"), std::string::npos) << second.out;
    const std::string said = complaints(second.err);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("plays on a throwaway store"), std::string::npos) << said;
    EXPECT_EQ(slurp(data / "prefs.json"), "{\"totalCoins\": 777}\n");
    EXPECT_FALSE(fs::exists(data / "last.replay"));

    // The same command now succeeds, which shows that the refusal came from the held lock and not
    // from the folder or the arguments.
    first.release();
    const Outcome alone = game("--race --mode two --level 1 --autopilot --time-limit 20 --data-dir " + data.string());
    EXPECT_EQ(alone.code, 0) << alone.err;
}

TEST_F(GameBinary, TheRemindersListingChangesNothingOnDisk) {
    const fs::path absent = dir / "absent";
    Outcome r = game("--reminders --data-dir " + absent.string());
    EXPECT_EQ(r.code, 0) << r.err;
    // Listing is a pure read: a folder that is not there counts as no reminders and is not
    // created.
    EXPECT_FALSE(fs::exists(absent));
    const fs::path data = dir / "data";
    // The entry's id is not a whole number. The run has to pass over it without failing, and the
    // listing stays empty.
    std::ofstream(data / "notifications.json") << "{\"channels\": [], \"scheduled\": [{\"id\": 3.7}]}";
    r = game("--reminders --data-dir " + data.string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("no scheduled reminders"), std::string::npos) << r.out;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data)) names.push_back(e.path().filename().string());
    // The exact list of names shows that no lock, save or temporary file was added beside the one
    // the test wrote.
    EXPECT_EQ(names, std::vector<std::string>{"notifications.json"});
}

TEST_F(GameBinary, ANegativeStoredBalanceReadsAsNoCoins) {
    std::ofstream(dir / "data" / "prefs.json") << "{\"totalCoins\": -500}\n";
    // The five-second limit keeps the run short; what matters is the balance it reports.
    const Outcome r =
        game("--race --mode two --level 1 --autopilot --time-limit 5 --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out, nullptr, false);
    // The fallback of -1 makes a missing field fail too, and does not let it pass for an empty
    // purse.
    EXPECT_EQ(j.value("totalCoins", -1), 0) << r.out;
}

TEST_F(GameBinary, ThrowawayFoldersOfKilledRunsAreRemovedAtTheNextStart) {
    // What a --race killed mid-run leaves: its folder with its store and its (no longer held) lock.
    const fs::path stale = dir / "dirt-rush-Kx81aQ";
    // The lock file is there but nobody holds the lock. Whether a folder may go depends on the
    // lock being held, not on the file being present.
    fs::create_directories(stale);
    std::ofstream(stale / "prefs.json") << "{}";
    std::ofstream(stale / ".lock").close();
    const fs::path held = dir / "dirt-rush-Zz12Yy";
    fs::create_directories(held);
    // Stays locked while the game runs, so this folder stands for a second copy still at play.
    eng::DataDirLock running;
    std::string error;
    ASSERT_EQ(running.acquire(held, error), eng::DataDirLock::Result::Locked) << error;
    // TMPDIR makes `dir` the place where the starting game looks for folders of earlier runs.
    const Outcome r = game("--race --mode two --level 1 --autopilot --time-limit 5", "TMPDIR=" + dir.string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(held / ".lock")) << "a folder a running copy holds stays";
}

// A level from a file: raced by the race request in any mode, paying nothing whatever its reward says,
// and checked by the steady autopilot, which finishes a rideable level and is stopped by a trench whose
// far wall no bike can climb.
class LevelFile : public GameBinary {
protected:
    // Puts `segments`, a comma-separated list without brackets, between two flats of 60 m, so the
    // part under test begins 60 m in. The reward of 5000 is there to be ignored. Writing the same
    // name again replaces the file.
    std::string level(const char* name, const std::string& segments) {
        return write(name, R"({"format": 1, "number": 1, "name": "Mine", "theme": "jungle", "reward": 5000,
                              "segments": [{"type": "flat", "length": 60}, )" +
                               segments + R"(, {"type": "flat", "length": 60}]})");
    }
    // For runs that have to succeed. If the output is not a JSON object an empty one is returned,
    // so later `value` calls give their defaults and the test fails on its checks, not on an
    // exception.
    nlohmann::json run(const std::string& args) {
        const Outcome r = game(args);
        EXPECT_EQ(r.code, 0) << args << "\n" << r.err;
        nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
        EXPECT_TRUE(j.is_object()) << r.out;
        return j.is_object() ? j : nlohmann::json::object();
    }
    // With the flats this makes 60 + 120 + 12 + 60 = 252 m of track.
    const std::string rideable = R"({"type": "hills", "length": 120, "amplitude": 2, "wavelength": 40},
                                    {"type": "kicker", "length": 12, "height": 2.5})";
    // Three narrow trenches 8 m deep: their walls are far steeper than any bike climbs.
    const std::string trenches = R"({"type": "gap", "width": 5, "depth": 8}, {"type": "gap", "width": 5, "depth": 8},
                                    {"type": "gap", "width": 5, "depth": 8})";
};

TEST_F(LevelFile, BadFilesAndFlagsAreOneLineNamingThem) {
    // Complete but for `segments`, so that is the one thing to complain about.
    const std::string bad = write("bad.json", R"({"number": 1, "name": "B", "theme": "snow", "reward": 0})");
    // A valid level, so in the cases that use it the fault lies in the combination of flags.
    const std::string good = level("mine.json", rideable);
    struct Case {
        std::string args;
        const char* says;
    };
    // Racing a file and checking one both fix the level and the store, so flags that would choose
    // another are refused, not ignored.
    const Case cases[] = {
        {"--race --level-file " + (dir / "none.json").string(), "none.json: cannot read the file"},
        {"--race --level-file " + bad, "bad.json: segments: missing"},
        {"--check-level " + bad, "bad.json: segments: missing"},
        {"--check-level " + good + " --mode four", "--check-level rides alone"},
        {"--check-level " + good + " --race", "--check-level rides alone"},
        {"--race --level-file " + good + " --level 2", "they take no --level"},
        {"--level-file " + good + " --check-level " + good, "each take the level"},
        {"--race --level-file " + good + " --data-dir " + (dir / "data").string(), "they take no --data-dir"},
        {"--check-level " + good + " --data-dir " + (dir / "data").string(), "they take no --data-dir"},
        {"--replay x.replay --level-file " + good, "it takes no --race"},
        {"--race --level-file " + good + " --record r.rep", "take no --record"},
    };
    for (const auto& c : cases) {
        // Run without `headless()`, whose `--data-dir` would itself be one of the refused flags.
        const Outcome r = game(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.err;
        const std::string said = complaints(r.err);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.args << "\n" << r.err;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.args << "\n" << r.err;
    }
}

TEST_F(LevelFile, RacesInFourRiderModeAndPaysNothing) {
    const std::string file = level("mine.json", rideable);
    // The best bike and rider win it: a race that counts, and still pays nothing.
    const nlohmann::json r = run("--race --rider booster --bike 9 --mode four --level-file " + file);
    // The result names the file as it was given, so a script can tell which level the race was on.
    EXPECT_EQ(r.value("levelFile", ""), file);
    EXPECT_EQ(r.value("level", 0), 16) << "the level after the fifteen built-in ones";
    EXPECT_EQ(r["finishOrder"].size(), 4u);
    EXPECT_TRUE(r["playerRank"].is_number()) << r.dump();
    EXPECT_EQ(r.value("counted", false), true) << r.dump();
    // The race counted and the file promises 5000, so the zero comes from the level being a file
    // and not from a lost race. The fallback of -1 keeps a missing field from passing.
    EXPECT_EQ(r.value("coinsPaid", -1), 0) << "a level from a file pays nothing: " << r.dump();
}

TEST_F(LevelFile, TheCheckFinishesARideableLevelAndFindsAWall) {
    const nlohmann::json ok = run("--check-level " + level("ok.json", rideable));
    // The fallback is the opposite of what is expected, here and for the wall below, so a missing
    // field fails either way.
    EXPECT_EQ(ok.value("finishable", false), true) << ok.dump();
    ASSERT_TRUE(ok["par"].is_number()) << ok.dump();
    // About 250 m of easy track.
    EXPECT_GT(ok["par"].get<double>(), 5.0);
    // Wide bounds that catch nonsense and leave the bike's handling free to change: over 252 m
    // they allow averages from about 4 to 50 m/s.
    EXPECT_LT(ok["par"].get<double>(), 60.0);
    EXPECT_TRUE(ok["stuckAt"].is_null());
    // The whole result is compared, the par time included, so the check has to ride the level the
    // same way each time.
    EXPECT_EQ(run("--check-level " + level("ok.json", rideable)), ok) << "the check repeats";

    const nlohmann::json wall = run("--check-level " + level("wall.json", trenches));
    EXPECT_EQ(wall.value("finishable", true), false) << wall.dump();
    // The two outcomes exclude each other: a level that cannot be finished has no par time, and
    // one that can has no place where the rider got stuck.
    EXPECT_TRUE(wall["par"].is_null());
    ASSERT_TRUE(wall["stuckAt"].is_number()) << wall.dump();
    // The trenches lie 60 to 75 m past the start line.
    EXPECT_GE(wall["stuckAt"].get<double>(), 58.0) << wall.dump();
    // Three trenches of 5 m after the 60 m flat end at 75 m; the bounds allow 2 m before the first
    // and 1 m past the last.
    EXPECT_LE(wall["stuckAt"].get<double>(), 76.0) << wall.dump();
    EXPECT_NE(wall.value("why", "").find("gained no ground"), std::string::npos) << wall.dump();
}

}  // namespace
