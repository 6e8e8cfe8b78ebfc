#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

#include "../SoloRace.h"

namespace {

constexpr float kLimit = 240;  // seconds of game time a rider may take for a level
const char* const kSkill[] = {"easy", "medium", "hard", "extrahard"};

/// Every level, every skill, three seeds: each rider alone finishes in time.
class SoloRace : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(SoloRace, RiderFinishesInTime) {
    auto [level, skill, seed] = GetParam();
    test::GameRun run{uint64_t(seed)};
    // The seed also picks how long the grid settles, so the three runs start from different states.
    test::SoloResult r = test::raceAlone(run, level, skill, kLimit, 10 + 17 * seed);
    std::printf("SOLO level %d %s seed %d: %s %.2f s at x %.1f of %.1f, %d steps backing off, slow %.2f s\n", level,
                kSkill[skill], seed, r.finished ? "finished" : "stopped", r.time, r.x, r.finishX, r.reversals,
                r.slowTime);
    RecordProperty("finish_time", std::to_string(r.time));
    EXPECT_TRUE(r.finished) << "stopped at x " << r.x << " y " << r.y << " of " << r.finishX;
    EXPECT_LE(r.time, kLimit);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, SoloRace,
                         ::testing::Combine(::testing::Range(1, 16), ::testing::Range(0, 4), ::testing::Range(1, 4)),
                         [](const auto& i) {
                             return "level" + std::to_string(std::get<0>(i.param)) + "_" +
                                    kSkill[std::get<1>(i.param)] + "_seed" + std::to_string(std::get<2>(i.param));
                         });

}  // namespace
