/*
 * Runs whole races through RaceRunner and checks the JSON they return: that its figures agree with
 * each other, that the time limit ends a race in which the player stands still, and that one seed
 * gives one result. Each call of race() builds its own GameRun from the seed, so no state passes
 * between runs except what the JSON holds. The determinism tests compare those results without the
 * wall time, and the last one also reads results that the game binary prints to a pipe.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "../RaceFixture.h"
#include "race/GameManager.h"
#include "race/RaceRunner.h"

namespace {

using nlohmann::json;

json race(RaceRunOptions o, uint64_t seed = 1) {
    test::GameRun run(seed);
    json out;
    std::string err;
    EXPECT_TRUE(RaceRunner(run.app(), std::move(o)).run(out, err)) << err;
    return out;
}

// The result without the wall-clock time, which no two runs share.
json withoutWallTime(json j) {
    j.erase("wallTime");
    return j;
}

TEST(RaceRunner, AutopilotFinishesAShortRaceAndTheResultAddsUp) {
    RaceRunOptions o;
    o.mode = GameManager::playVs::twoPlayers;
    o.level = 1;
    o.autopilot = true;
    json r = race(o);
    SCOPED_TRACE(r.dump());
    EXPECT_EQ(r["level"], 1);
    EXPECT_EQ(r["mode"], "two");
    ASSERT_EQ(r["finishOrder"].size(), 2u) << "both racers finish";
    ASSERT_TRUE(r["playerRank"].is_number());
    const int place = r["playerRank"];
    // Places count from 1 and the array from 0, so a player in place 2 is looked up at
    // finishOrder[1].
    EXPECT_EQ(r["finishOrder"][size_t(place - 1)]["name"], r["player"]);
    EXPECT_LE(r["finishOrder"][0]["time"].get<double>(), r["finishOrder"][1]["time"].get<double>());
    EXPECT_TRUE(r["resultPageOpened"]);
    const bool counted = place == 1;
    EXPECT_EQ(r["counted"], counted);
    // Level 1's reward, in full or a third, on a fresh store.
    test::GameRun probe;
    // The run inside race() is already gone, so a second one is started just to read the reward
    // table.
    probe.race(test::Mode::twoPlayers, 1, 0);
    const int reward = GameManager::_instance->levelReward.at(0);
    // Integer division rounds the third down: a reward of 1000 would pay 333.
    EXPECT_EQ(r["coinsPaid"], counted ? reward : reward / 3);
    EXPECT_EQ(r["totalCoins"], r["coinsPaid"]);
    EXPECT_EQ(r["levelUnlocked"], counted ? 2 : 1);
    EXPECT_GT(r["gameTime"].get<double>(), r["finishOrder"][1]["time"].get<double>());
}

TEST(RaceRunner, WithoutAutopilotThePlayerStandsUntilTheTimeLimit) {
    RaceRunOptions o;
    o.mode = GameManager::playVs::sixPlayers;
    o.level = 2;
    o.timeLimit = 20;
    json r = race(o);
    SCOPED_TRACE(r.dump());
    // The tolerance is three frames of 1/60 s, as the run can only stop on a frame.
    EXPECT_NEAR(r["gameTime"].get<double>(), 20.0, 0.05);
    EXPECT_TRUE(r["playerRank"].is_null());
    EXPECT_FALSE(r["counted"]);
    EXPECT_FALSE(r["resultPageOpened"]);
    EXPECT_EQ(r["coinsPaid"], 0);
    EXPECT_EQ(r["levelUnlocked"], 1);
    // Computer riders may have finished by then; whichever are listed, the player must not be
    // among them.
    for (auto& f : r["finishOrder"]) EXPECT_NE(f["name"], r["player"]);
}

class AutopilotLevel : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotLevel, PlayerOnBikeZeroFinishes) {
    RaceRunOptions o;
    o.mode = GameManager::playVs::sixPlayers;
    o.level = GetParam();
    o.autopilot = true;
    json r = race(o, 7);
    SCOPED_TRACE(r.dump());
    EXPECT_TRUE(r["playerRank"].is_number());
    EXPECT_TRUE(r["resultPageOpened"]);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotLevel, ::testing::Values(4, 9, 15));

// Same seed, same race. Split in two so that ctest runs them side by side: twice in this process,
// and once in each of two more processes (started together) against a third run in this process.
RaceRunOptions determinismRace() {
    // The command line in startBinary spells out the same mode, level and limit, so a change here
    // has to be made there too, or the runs compared are different races.
    RaceRunOptions o;
    o.mode = GameManager::playVs::sixPlayers;
    o.level = 6;
    o.autopilot = true;
    o.timeLimit = 30;
    return o;
}

TEST(RaceRunner, SameSeedSameResultAndPosesInOneProcess) {
    const json a = withoutWallTime(race(determinismRace(), 42));
    const json b = withoutWallTime(race(determinismRace(), 42));
    EXPECT_EQ(a, b);
    // Equality alone would also hold for two empty hashes, so the length is checked as well.
    EXPECT_EQ(a["poseHash"].get<std::string>().size(), 16u);
}

TEST(RaceRunner, SameSeedSameResultAndPosesAcrossProcesses) {
    using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;
    // The process id keeps test processes that run side by side in separate directories; the
    // suffixes -1 and -2 keep the two children apart.
    const std::string base = std::filesystem::temp_directory_path() / ("dirtrush-det-" + std::to_string(::getpid()));
    auto startBinary = [](const std::string& dataDir) {
        // Leftovers under the same name would let the child start from a store that is not fresh.
        std::filesystem::remove_all(dataDir);
        std::string cmd = std::string(DR_GAME_BINARY) +
                          " --race --mode six --level 6 --autopilot --seed 42 --time-limit 30 --frame-time " +
                          "0.016666666666666666 --data-dir " + dataDir + " 2>/dev/null";
        // popen does not wait for the child, so both binaries can race while this process does its
        // own run.
        return Pipe(popen(cmd.c_str(), "r"), pclose);
    };
    auto readResult = [](Pipe& p, const std::string& dataDir) {
        std::string out;
        std::array<char, 4096> buf{};
        while (p && fgets(buf.data(), int(buf.size()), p.get())) out += buf.data();
        // Closing the pipe waits for the child to exit, so the directory is removed only when
        // nobody uses it any more.
        p.reset();
        std::filesystem::remove_all(dataDir);
        // With exceptions turned off, unreadable output comes back as a discarded value instead of
        // throwing.
        return json::parse(out, nullptr, false);
    };
    Pipe p1 = startBinary(base + "-1");
    Pipe p2 = startBinary(base + "-2");
    // The test driver's frames are 1/60 s, as the binary's with that frame time.
    const json a = withoutWallTime(race(determinismRace(), 42));
    const json c = readResult(p1, base + "-1");
    const json d = readResult(p2, base + "-2");
    ASSERT_FALSE(c.is_discarded());
    EXPECT_EQ(withoutWallTime(c), withoutWallTime(d));
    EXPECT_EQ(withoutWallTime(c), a);
}

}  // namespace
