#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dev/BalanceTable.h"

namespace {

using M = GameManager::playVs;
using Style = RaceAutopilot::Style;

TEST(BalanceTable, TheCutOffIsTheLastRiderInThePlacesThatCount) {
    struct Case {
        M mode;
        std::vector<double> riders;
        std::optional<double> cut;
    };
    const Case cases[] = {
        {M::twoPlayers, {50}, 50},
        {M::fourPlayers, {60, 50, 55}, 55},  // second of four: beat the faster of the two others
        {M::sixPlayers, {70, 61, 65, 62, 80}, 65},  // third of six
        {M::sixPlayers, {70, 61}, std::nullopt},  // too few finished to keep the player out
        {M::twoPlayers, {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BalanceTable::cutOff(c.mode, c.riders), c.cut) << int(c.mode);

    BalanceRace r;
    r.mode = M::fourPlayers;
    r.riderTimes = {60, 50, 55};
    r.playerTime = 52;
    EXPECT_EQ(BalanceTable::margin(r), 3.0);
    r.playerTime.reset();
    EXPECT_FALSE(BalanceTable::margin(r)) << "a player who did not finish has no margin";
    r.playerTime = 52;
    r.riderTimes = {50};
    EXPECT_EQ(BalanceTable::margin(r), std::numeric_limits<double>::infinity()) << "nobody to beat";
}

TEST(BalanceTable, ThePlayerBuysInPriceOrderUntilTheCoinsRunOut) {
    const std::vector<int> prices{0, 900, 1200, 2000, 3000};
    struct Case {
        int64_t coins;
        int bike;
    };
    for (const Case& c :
         {Case{0, 0}, Case{899, 0}, Case{900, 1}, Case{2099, 1}, Case{2100, 2}, Case{4100, 3}, Case{1000000, 4}})
        EXPECT_EQ(BalanceTable::affordableBike(prices, c.coins), c.bike) << c.coins;
    // Garage order need not be price order: the cheaper one is bought first.
    EXPECT_EQ(BalanceTable::affordableBike({0, 500, 300}, 300), 2);
    EXPECT_EQ(BalanceTable::affordableBike({0, 500, 300}, 800), 1);

    BalanceTable t({{0, 900, 1200}, {}}, {100, 150, 200});
    EXPECT_EQ(t.coinsBefore(1), 0);
    EXPECT_EQ(t.coinsBefore(3), 250);
    EXPECT_EQ(t.coinsBefore(99), 450) << "only the levels there are";
}

// A throttle-only rider on the free bike that unlocks `unlocked` of levels 6-15 in six-rider races.
BalanceTable throttleRider(int unlocked) {
    BalanceTable t({{0, 1000}, {}}, std::vector<int>(15, 100));
    for (int level = 6; level <= 15; ++level) {
        BalanceRace r;
        r.level = level;
        r.mode = M::sixPlayers;
        r.rider = Style::throttle;
        r.riderTimes = {100, 101, 102, 103, 104};
        r.playerTime = level < 6 + unlocked ? 101.5 : 102.5;
        t.add(r);
    }
    return t;
}

TEST(BalanceTable, AGoalIsMetOnlyWhenTheRacesMeetIt) {
    const std::string goal = "throttle only unlocks at most 2 of levels 6-15 (six)";
    for (int unlocked : {0, 2, 3, 10}) {
        bool found = false;
        for (const auto& g : throttleRider(unlocked).goals())
            if (g.what == goal) {
                found = true;
                EXPECT_EQ(g.met, unlocked <= 2) << unlocked;
                EXPECT_EQ(g.figure, std::to_string(unlocked));
            }
        EXPECT_TRUE(found);
    }
    // The table names each level and mode it has races of, with the throttle rider's margin.
    const std::string md = throttleRider(3).markdown();
    EXPECT_NE(md.find("| 6 | six | 102.0 | 4.0 | +0.5 |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 15 | six | 102.0 | 4.0 | -0.5 |"), std::string::npos) << md;
}

}  // namespace
