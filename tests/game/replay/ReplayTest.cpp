// Input replays through the game binary as a player uses them: a recorded autopilot race replays to
// the same result and pose hash, the last race is always kept, and a file that is damaged, cut short
// or from another version of the game is refused with one clear line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../launch/LaunchFixture.h"
#include "engine/core/FakeClock.h"
#include "game/GameInfo.h"
#include "race/GameManager.h"
#include "race/ReplayFile.h"
#include "race/ReplayKeeper.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dirtrush-replay-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // `data`: a store of the test's own, for runs that keep what they play.
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    Outcome game(const std::string& args) {
        const std::string cmd = "cd " + dir.string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 240 " +
                                DR_GAME_BINARY + " " + args + " > out.txt 2> err.txt";
        const int status = std::system(cmd.c_str());
        Outcome r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir / "out.txt");
        r.err = slurp(dir / "err.txt");
        return r;
    }
    static json result(const Outcome& o) {
        auto j = json::parse(o.out, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << o.out << o.err;
        if (j.is_object()) j.erase("wallTime");  // no two runs share the wall clock
        return j;
    }
    // A race recorded once for the tests that need a good file.
    std::string recorded(const std::string& race, json* r = nullptr) {
        Outcome o = game(race + " --record r.rep");
        EXPECT_EQ(o.code, 0) << o.err;
        if (r) *r = result(o);
        return slurp(dir / "r.rep");
    }
    // Script lines: the player holds the throttle for `seconds`, lets go, and goes home from the race.
    static std::string rideThenHome(int seconds) {
        return "keydown RightArrow\nadvance " + std::to_string(seconds) +
               "\nkeyup RightArrow\nprint RaceManager.rank\ntap HomeButton\nadvance 2\nexpect scene == "
               "\"MenuScene_KTB\"\n";
    }
    static int lines(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }
    // Script lines: from the menu, a race of `racers` ("Two", "Four": ModeSelection's operations) on level
    // 1 under the profile name `player`, to six seconds after the race scene loaded.
    static std::string menuRace(const std::string& player, const std::string& racers) {
        return "load MenuScene_KTB\npref set help string false\npref set playername string \"" + player +
               "\"\nadvance 0.2\ncall PageHandler.Open_ModeSelectionPage\nadvance 0.1\ncall ModeSelection." + racers +
               "Players\nadvance 0.2\ntap SelectBtn\nadvance 0.1\ntap Level1\nadvance 17\n"
               "expect scene == \"GameScene\"\nadvance 6\n";
    }

    fs::path dir;
};

TEST_F(Replay, AnAutopilotRaceReplaysToTheSameResultAndPoseHash) {
    struct Case {
        int level;
        const char* mode;
        GameManager::playVs playVs;
        bool stunts;  // the autopilot taps the stunt button, which skips the input queue
        int width, height;  // the screen the touches were on
    };
    for (const Case c : {Case{1, "six", GameManager::playVs::sixPlayers, false, 1280, 720},
                         Case{8, "two", GameManager::playVs::twoPlayers, true, 1024, 768}}) {
        SCOPED_TRACE(c.level);
        json raced;
        const std::string bytes =
            recorded("--race --level " + std::to_string(c.level) + " --mode " + c.mode +
                         " --autopilot --seed 1 --screen " + std::to_string(c.width) + "x" + std::to_string(c.height),
                     &raced);
        ASSERT_FALSE(bytes.empty());
        ASSERT_TRUE(raced["resultPageOpened"]) << raced.dump();
        EXPECT_EQ(raced["stunts"].get<int>() > 0, c.stunts) << raced.dump();
        ReplayFile file;
        std::string err;
        ASSERT_TRUE(ReplayFile::decode(bytes, file, err)) << err;
        EXPECT_EQ(file.level, c.level);
        EXPECT_EQ(file.mode, c.playVs);
        EXPECT_TRUE(file.autopilot);
        EXPECT_EQ(file.screenWidth, c.width);
        EXPECT_EQ(file.screenHeight, c.height);
        EXPECT_GT(file.input.events().size(), 10u);
        // Headless replays print the race's JSON; the autopilot does not ride them, the inputs do.
        const Outcome replayed = game("--headless --replay r.rep");
        ASSERT_EQ(replayed.code, 0) << replayed.err;
        EXPECT_EQ(result(replayed), raced);
        EXPECT_EQ(replayed.err.find("parted from the recorded race"), std::string::npos) << replayed.err;
    }
}

TEST_F(Replay, TheLastRaceIsAlwaysKeptInTheDataFolder) {
    const Outcome first = game("--race --level 1 --mode two --autopilot --data-dir data");
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_TRUE(fs::exists(dir / "data" / ReplayFile::kLastReplay));
    fs::copy_file(dir / "data" / ReplayFile::kLastReplay, dir / "kept.rep");
    const Outcome replayed = game("--headless --replay kept.rep");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    // The replay runs on a throwaway store: it pays nothing into the data folder's.
    json a = result(first), b = result(replayed);
    EXPECT_EQ(b["poseHash"], a["poseHash"]);
    EXPECT_EQ(b["finishOrder"], a["finishOrder"]);
}

TEST_F(Replay, ARaceLeftForTheMenuReplaysToWhereItWasLeft) {
    // A player's race, not the runner's: the help page, the throttle held, then HOME before the finish.
    // On a store of its own (--data-dir data): a first start, with the help page.
    std::ofstream(dir / "ride.txt") << "load GameScene\n"
                                       "advance 1\n"
                                       "tap Canvas/HelpImg/Card/ContinueButton\n"
                                       "advance 6\n"
                                    << rideThenHome(12);
    const Outcome rode =
        game("--headless --seed 3 --level 2 --mode two --data-dir data --script ride.txt --record r.rep");
    ASSERT_EQ(rode.code, 0) << rode.err;
    json first, second;
    for (json* r : {&first, &second}) {
        const Outcome o = game("--headless --replay r.rep");
        ASSERT_EQ(o.code, 0) << o.err;
        // The replay waits for the recorded help press: it never starts the race itself.
        EXPECT_EQ(o.err.find("the runner starts it"), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find("parted from the recorded race"), std::string::npos) << o.err;
        *r = result(o);
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(first["finishOrder"], json::array());
    EXPECT_FALSE(first["resultPageOpened"].get<bool>());
    EXPECT_FALSE(first["raceStartedByRunner"].get<bool>());
    // Twelve seconds of throttle took the bike well down the track, and the race was left then.
    EXPECT_GT(first["gameTime"].get<double>(), 18.0);
    EXPECT_LT(first["gameTime"].get<double>(), 21.0);
    const json standing = result(game("--race --level 2 --mode two --seed 3 --time-limit 19"));
    EXPECT_LT(first["playerDistanceToFinish"].get<double>() + 50, standing["playerDistanceToFinish"].get<double>());

    // The file knows where the race ended: a run that ends elsewhere says so and fails.
    ReplayFile file;
    std::string err;
    ASSERT_TRUE(ReplayFile::decode(slurp(dir / "r.rep"), file, err)) << err;
    EXPECT_EQ(file.poseHash, first["poseHash"]);
    file.poseHash = "0123456789abcdef";
    std::ofstream(dir / "elsewhere.rep", std::ios::binary) << file.encode();
    const Outcome parted = game("--headless --replay elsewhere.rep");
    EXPECT_EQ(parted.code, 1);
    EXPECT_EQ(result(parted), first);
    EXPECT_EQ(lines(parted.err), 1) << parted.err;
    EXPECT_NE(parted.err.find("parted from the recorded race"), std::string::npos) << parted.err;
}

TEST_F(Replay, ARaceRiddenOnRemappedKeysOrPadButtonsReplaysWithThem) {
    // The player's throttle is K, or the pad's left shoulder (kept in the data folder's settings); the
    // replay plays on a store of its own, where the throttle would be the defaults, and still reads K
    // or the shoulder as the throttle.
    struct Ride {
        const char* settings;
        const char* hold;
    };
    for (const Ride& r : {Ride{R"({"keys": "throttle=K,"})", "keydown K\nadvance 10\nkeyup K\n"},
                          Ride{R"({"pad": "throttle=LeftShoulder,"})",
                               "pad connect 0\npad down 0 LeftShoulder\nadvance 10\npad up 0 LeftShoulder\n"}}) {
        SCOPED_TRACE(r.settings);
        std::ofstream(dir / "data" / "settings.json") << r.settings;
        std::ofstream(dir / "ride.txt") << "pref set help string \"false\"\nload GameScene\nadvance 6\n"
                                        << r.hold << "print RaceManager.rank\ntap HomeButton\nadvance 2\n";
        const Outcome rode =
            game("--headless --seed 3 --level 1 --mode two --data-dir data --script ride.txt --record r.rep");
        ASSERT_EQ(rode.code, 0) << rode.err;
        const Outcome o = game("--headless --replay r.rep");
        ASSERT_EQ(o.code, 0) << o.err;
        EXPECT_EQ(o.err.find("parted from the recorded race"), std::string::npos) << o.err;
        const json replayed = result(o);
        const json standing = result(game("--race --level 1 --mode two --seed 3 --time-limit 16"));
        EXPECT_LT(replayed["playerDistanceToFinish"].get<double>() + 50,
                  standing["playerDistanceToFinish"].get<double>())
            << "the remapped control drove the bike in the replay too";
    }
}

TEST_F(Replay, APadRaceWithPausesReplaysToWhereItWasLeft) {
    // A pad player's race: A past the help page, the trigger part-way, a pause from Start left with B,
    // a pause from a lost focus left with Start, the trigger again, then HOME.
    std::ofstream(dir / "pad.txt") << "load GameScene\n"
                                      "pad connect 0 \"Test Pad\"\n"
                                      "advance 1\n"
                                      "pad press 0 A\n"
                                      "advance 6\n"
                                      "pad axis 0 RightTrigger 0.7\n"
                                      "advance 4\n"
                                      "pad press 0 Start\n"
                                      "advance 3\n"
                                      "expect RacePause.isPaused == true\n"
                                      "pad press 0 B\n"
                                      "advance 2\n"
                                      "focus lost\n"
                                      "advance 2\n"
                                      "expect RacePause.isPaused == true\n"
                                      "focus gained\n"
                                      "pad press 0 Start\n"
                                      "pad axis 0 RightTrigger 1\n"
                                      "advance 4\n"
                                      "pad axis 0 RightTrigger 0\n"
                                      "tap HomeButton\n"
                                      "advance 2\n"
                                      "expect scene == \"MenuScene_KTB\"\n";
    const Outcome rode =
        game("--headless --seed 5 --level 1 --mode four --data-dir data --script pad.txt --record r.rep");
    ASSERT_EQ(rode.code, 0) << rode.err;
    ReplayFile file;
    std::string err;
    ASSERT_TRUE(ReplayFile::decode(slurp(dir / "r.rep"), file, err)) << err;
    std::set<eng::InputEvent::Kind> kinds;
    for (const auto& e : file.input.events()) kinds.insert(e.event.kind);
    for (auto k : {eng::InputEvent::Kind::PadAdded, eng::InputEvent::Kind::PadButton, eng::InputEvent::Kind::PadAxis,
                   eng::InputEvent::Kind::Focus})
        EXPECT_TRUE(kinds.count(k)) << "kind " << int(k) << " not recorded";
    const Outcome replayed = game("--headless --replay r.rep");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(replayed.err.find("parted from the recorded race"), std::string::npos) << replayed.err;
    const json r = result(replayed);
    EXPECT_EQ(r["poseHash"], file.poseHash);
    // Eight seconds of trigger took the bike down the track; the pauses held the race clock.
    const json standing = result(game("--race --level 1 --mode four --seed 5 --time-limit 19"));
    EXPECT_LT(r["playerDistanceToFinish"].get<double>() + 40, standing["playerDistanceToFinish"].get<double>());
    EXPECT_LT(r["gameTime"].get<double>(), 19.5) << "the seven seconds paused are not game time";
}

TEST_F(Replay, ARaceFromTheMenuReplaysWithTheNamesItWasRacedUnder) {
    // Four riders named by the lobby and the profile; the player rides to the finish, then goes home.
    std::ofstream(dir / "menu.txt") << menuRace("Zo\xC3\xAB Ramp", "Four") << rideThenHome(95);
    const Outcome raced = game("--headless --ads none --seed 2 --data-dir data --script menu.txt");
    ASSERT_EQ(raced.code, 0) << raced.err;
    const std::string said = "RaceManager.rank = ";
    const size_t at = raced.out.find(said);
    ASSERT_NE(at, std::string::npos) << raced.out;
    const json rank = json::parse(raced.out.substr(at + said.size(), raced.out.find('\n', at) - at - said.size()));
    ASSERT_EQ(rank.size(), 4u) << rank.dump();

    const Outcome replayed = game("--headless --replay data/last.replay");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    const json r = result(replayed);
    EXPECT_EQ(r["player"], "Zo\xC3\xAB Ramp");
    json names = json::array();
    for (auto& e : r["finishOrder"]) names.push_back(e["name"]);
    EXPECT_EQ(names, rank);
}

TEST_F(Replay, DamagedCutShortOrForeignFilesAreRefusedWithOneLine) {
    const std::string good = recorded("--race --level 1 --mode two --autopilot --seed 4 --time-limit 12");
    ASSERT_GT(good.size(), 100u);
    ReplayFile file;
    std::string err;
    ASSERT_TRUE(ReplayFile::decode(good, file, err)) << err;
    ReplayFile older = file;
    older.gameVersion = "0.0.1";
    ReplayFile outOfRange = file;
    outOfRange.level = 0;
    ReplayFile noSuchLevel = file;
    noSuchLevel.level = 500;
    ReplayFile crowded = file;
    crowded.racerNames.assign(9, "rider");
    ReplayFile notAHash = file;
    notAHash.poseHash = "not a pose hash";
    // Edited by hand with the checksum made good again: each plays no race this game can record.
    ReplayFile badName = file;
    badName.racerNames.at(0) = "Va\xFFrok";
    ReplayFile longName = file;
    longName.racerNames.at(0) = std::string(ReplayFile::kMaxName + 1, 'n');
    ReplayFile fastClock = file;
    fastClock.clock.scale = 1e300;
    ReplayFile emptyFrames = file;
    emptyFrames.poseHash.clear();
    emptyFrames.input = eng::InputRecording();
    for (uint32_t i = 0; i < eng::InputRecording::kMaxFrames; ++i) emptyFrames.input.addFrame(0);
    ReplayFile crowdedFrame = file;
    crowdedFrame.poseHash.clear();
    crowdedFrame.input = eng::InputRecording();
    for (int i = 0; i < 10; ++i) crowdedFrame.input.addFrame(0.02);
    for (int i = 0; i < (1 << 20); ++i)
        crowdedFrame.input.addEvent(
            {0, 0, {eng::InputEvent::Kind::TouchDown, i, {100.0f + float(i % 500), 100.0f}, ""}});
    std::string altered = good;
    altered[good.size() / 2] = char(altered[good.size() / 2] ^ 0x01);
    struct Case {
        const char* what;
        std::string bytes;
        std::string says;
    };
    const Case cases[] = {
        {"cut in half", good.substr(0, good.size() / 2), "damaged"},
        {"one byte short", good.substr(0, good.size() - 1), "damaged"},
        {"cut inside the header", good.substr(0, 12), "damaged (cut short)"},
        {"a byte altered", altered, "checksum"},
        {"bytes added", good + "x", "damaged"},
        {"another version", older.encode(), std::string("'0.0.1' and this is '") + game::kGameVersion + "'"},
        {"a level out of range", outOfRange.encode(), "out of range"},
        {"a pose hash that is not one", notAHash.encode(), "out of range"},
        {"more racers than a race has", crowded.encode(), "9 racers: too many"},
        {"a name that is not UTF-8", badName.encode(), "is not text of at most 256 bytes"},
        {"a name longer than the writer keeps", longName.encode(), "is not text of at most 256 bytes"},
        {"a clock scale far past the game's", fastClock.encode(), "its clock is out of range"},
        {"16777216 empty frames", emptyFrames.encode(), "too many frames"},
        {"a million touches in one frame", crowdedFrame.encode(), "too many inputs in frame 0"},
        {"a level the game does not have", noSuchLevel.encode(), "its race cannot run: --level 500"},
        {"not a replay", "#!/bin/sh\necho hi\n", "not a replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir / "bad.rep", std::ios::binary) << c.bytes;
        const Outcome o = game("--headless --replay bad.rep");
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(lines(o.err), 1) << o.err;
        EXPECT_NE(o.err.find("cannot replay 'bad.rep': "), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    }
    const Outcome missing = game("--headless --replay missing.rep");
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "cannot replay 'missing.rep': no such file\n");
}

TEST_F(Replay, AReplayTakesNoFlagThatWouldChangeItsRace) {
    std::ofstream(dir / "r.rep") << "x";
    for (const char* extra :
         {"--level 2", "--seed 3", "--race", "--mode four", "--screen 800x600", "--ads none", "--data-dir data"}) {
        const Outcome o = game(std::string("--headless --replay r.rep ") + extra);
        EXPECT_EQ(o.code, 2) << extra;
        EXPECT_EQ(lines(o.err), 1) << extra << ": " << o.err;
        EXPECT_NE(o.err.find("--replay plays the race its file holds"), std::string::npos) << o.err;
    }
}

TEST_F(Replay, AProfileNameLongerThanAReplayKeepsIsCutToFitAndTheRaceStillReplays) {
    // 254 bytes, then a four-byte character across the limit: the name keeps its first 254 bytes.
    const std::string longName = std::string(254, 'N') + "\xF0\x9F\x8F\x8D" + std::string(60, 'n');
    std::ofstream(dir / "menu.txt") << menuRace(longName, "Two") << rideThenHome(3);
    const Outcome raced = game("--headless --ads none --seed 2 --data-dir data --script menu.txt");
    ASSERT_EQ(raced.code, 0) << raced.err;
    const Outcome replayed = game("--headless --replay data/last.replay");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(result(replayed)["player"], std::string(254, 'N'));
}

TEST_F(Replay, ARunThatPartsFromItsRecordingSaysSoInOneLine) {
    const std::string good = recorded("--race --level 1 --mode two --autopilot --seed 4 --time-limit 12");
    ReplayFile file;
    std::string err;
    ASSERT_TRUE(ReplayFile::decode(good, file, err)) << err;
    ASSERT_FALSE(file.input.events().empty());
    // Every input one physics step later than the race had run: the run parts at the first of them.
    eng::InputRecording shifted;
    for (const auto& run : file.input.frameRuns())
        for (uint32_t i = 0; i < run.count; ++i) shifted.addFrame(run.seconds);
    for (auto e : file.input.events()) {
        ++e.step;
        shifted.addEvent(e);
    }
    shifted.setStepCount(file.input.stepCount() + 1);
    file.input = shifted;
    file.poseHash = "0123456789abcdef";
    std::ofstream(dir / "parted.rep", std::ios::binary) << file.encode();
    const Outcome o = game("--headless --replay parted.rep");
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(lines(o.err), 1) << o.err;
    EXPECT_NE(o.err.find("parted from the recorded race (at frame "), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("the recording's at 0123456789abcdef"), std::string::npos) << o.err;
}

}  // namespace

namespace {

TEST_F(Replay, ARaceThatHadAnAdReplaysWithoutItToItsRecordedPoseHash) {
    // Raced in the game: the player rides, leaves the window for a minute, and comes back to the
    // app-open card over the paused race; they hold the throttle while it shows (the card's input, not
    // the race's), close it, resume, ride on and go home. The replay has no card and must end where
    // the race did.
    const fs::path kept = dir / "with-ad.rep";
    {
        eng::FakeClock clock;
        test::Launches l;
        l.launch();
        ReplayKeeper keeper(l.app(), kept);
        keeper.install();
        eng::Prefs::setString(GameManager::help, "false");
        l.race(test::Mode::fourPlayers, 2, 0);
        l.d().advance(GameManager::kCountdownLength + 0.5);
        std::string err;
        ASSERT_TRUE(l.d().keyDown("RightArrow", err)) << err;
        l.d().advance(3.0);
        ASSERT_TRUE(l.d().focus(false, err)) << err;
        l.d().advance(1.0);
        clock.advance(std::chrono::seconds(60));
        ASSERT_TRUE(l.d().focus(true, err)) << err;
        l.d().frames(2);
        ASSERT_NE(l.card(), nullptr) << "the app-open card greets the player back";
        ASSERT_TRUE(l.d().keyDown("RightArrow", err)) << err;  // held again under the card
        l.d().advance(2.0);
        l.closeCard();
        l.d().advance(1.0);
        ASSERT_TRUE(l.d().key("Escape", err)) << err;  // the race paused with the lost focus: resume
        l.d().advance(3.0);
        ASSERT_TRUE(l.d().keyUp("RightArrow", err)) << err;
        ASSERT_TRUE(l.d().keyDown("RightArrow", err)) << err;  // a fresh press is the race's
        l.d().advance(3.0);
        ASSERT_TRUE(l.d().keyUp("RightArrow", err)) << err;
        l.tap("HomeButton");
        l.d().advance(1.0);
        ASSERT_TRUE(fs::exists(kept));
        keeper.uninstall();
    }
    ReplayFile file;
    std::string err;
    ASSERT_TRUE(ReplayFile::decode(slurp(kept), file, err)) << err;
    ASSERT_FALSE(file.poseHash.empty());
    const Outcome replayed = game("--headless --replay with-ad.rep");
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(result(replayed)["poseHash"], file.poseHash);
    EXPECT_GT(result(replayed)["gameTime"].get<double>(), 14.0) << "the race rode on after the card";
}

}  // namespace
