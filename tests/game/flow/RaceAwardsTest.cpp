#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FlowRun.h"
#include "engine/prefs/Prefs.h"
#include "progress/Awards.h"
#include "race/BikeManDetails.h"
#include "race/RaceAwards.h"
#include "ui/AwardBadge.h"

namespace {

using test::FlowRun;
using test::Mode;

size_t indexOf(const std::string& id) {
    const auto& list = Awards::List();
    for (size_t i = 0; i < list.size(); ++i)
        if (id == list[i].id) return i;
    ADD_FAILURE() << "no award " << id;
    return 0;
}

// The race of `mode` on level 1, started at once, `settle` steps in.
void startRace(FlowRun& f, Mode mode, int settle) {
    f.race(mode);
    f.steps(2);
    f.start();
    f.steps(settle);
}

struct Jump {
    const char* name;
    float lift;
    bool wrecks;
};

// A stunt that lands counts towards STUNT STAR over races (the tenth earns it, and its badge pops up
// in the race); a stunt that lands while it still plays is a wreck and counts nothing.
TEST(RaceAwards, ALandedStuntCountsAndTheTenthShowsItsBadgeInTheRaceAWreckCountsNothing) {
    for (const Jump& j : {Jump{"short hop", 2.5f, true}, Jump{"long fall", 40.0f, false}}) {
        SCOPED_TRACE(j.name);
        FlowRun f;
        eng::Prefs::setInt("award_count_stunts", 9);
        startRace(f, Mode::twoPlayers, 20);
        auto* awards = RaceAwards::_instance.get();
        auto* badge = f.run.engine().world().findOfType<AwardBadge>();
        ASSERT_NE(awards, nullptr);
        ASSERT_NE(badge, nullptr);
        auto& bike = f.player();
        bike.object().translate({0, j.lift, 0});
        f.steps(2);
        f.playerStunts().PerformRandomStunt();
        ASSERT_TRUE(f.stepUntil([&] { return bool(bike.rayHit_back); }, 3000));
        f.steps(2);
        EXPECT_EQ(awards->wrecks(), j.wrecks ? 1 : 0);
        EXPECT_EQ(awards->stuntsLanded(), j.wrecks ? 0 : 1);
        EXPECT_EQ(Awards::Counted(Awards::Fact::StuntsLanded), j.wrecks ? 9 : 10);
        EXPECT_EQ(Awards::Earned(Awards::List()[indexOf("stunts")]), !j.wrecks);
        EXPECT_EQ(badge->showing(), j.wrecks ? -1 : int(indexOf("stunts")));
        auto* panel = badge->panel.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->activeInHierarchy(), !j.wrecks);
        if (j.wrecks) continue;
        f.steps(20);  // popped in
        EXPECT_EQ(badge->name->text, "STUNT STAR");
        EXPECT_NEAR(panel->localScale().x, 1.0f, 0.01f);
        if (const char* dir = std::getenv("DR_SHOTS")) {
            std::string err;
            EXPECT_TRUE(f.run.d().screenshot(std::string(dir) + "/badge_in_race_stunt_star.png", err)) << err;
        }
        f.steps(200);  // 4 s, more than the badge shows even in slow motion
        EXPECT_EQ(badge->showing(), -1);
        EXPECT_FALSE(panel->activeInHierarchy());
    }
}

// The race's facts for the awards nothing else keeps: a win by ten seconds or more (judged when the
// next rider finishes, or ten seconds after the player's finish with nobody else in) and a counted
// race without a wreck.
TEST(RaceAwards, AWinByTenSecondsAndACleanCountedRaceAreCounted) {
    struct Case {
        const char* what;
        std::vector<float> times;  // the player first
        double wait;  // seconds after the finish
        bool big;
    } cases[] = {
        {"second 12 s behind", {40, 52}, 0.1, true},
        {"second 9.9 s behind", {40, 49.9f}, 0.1, false},
        {"nobody else in for 10 s", {40}, 10.2, true},
        {"nobody else in for 9 s", {40}, 9.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FlowRun f;
        startRace(f, Mode::twoPlayers, 5);
        auto* rm = RaceManager::_instance.get();
        rm->rank = {rm->myPlayer->name};
        if (c.times.size() > 1) rm->rank.push_back("rival");
        rm->racersTimeOfComplete = c.times;
        f.steps(int(c.wait / 0.02) + 1);
        EXPECT_EQ(Awards::Counted(Awards::Fact::BigWin), c.big ? 1 : 0);
        EXPECT_EQ(Awards::Earned(Awards::List()[indexOf("bigwin")]), c.big);
    }
    // Second place: nothing to judge, however far ahead of the rest.
    {
        FlowRun f;
        startRace(f, Mode::fourPlayers, 5);
        auto* rm = RaceManager::_instance.get();
        rm->rank = {"rival", rm->myPlayer->name};
        rm->racersTimeOfComplete = {39, 40};
        f.steps(600);
        EXPECT_EQ(Awards::Counted(Awards::Fact::BigWin), 0);
    }
    // Clean: counted and no wreck.
    for (bool counted : {false, true})
        for (bool wreck : {false, true}) {
            FlowRun f;
            startRace(f, Mode::twoPlayers, 20);
            if (wreck) {
                f.player().DestroyBike();
                f.steps(3);
            }
            RaceAwards::_instance->AfterResult(counted);
            EXPECT_EQ(Awards::Counted(Awards::Fact::CleanRace), counted && !wreck ? 1 : 0)
                << "counted " << counted << ", wreck " << wreck;
        }
}

}  // namespace
