// Restart in one key: R, or a pad's Back, races the same level, mode, bike and opponents again at once
// from the countdown, the race, a wreck, the pause and the result page; on the result page Enter
// continues to the menu instead.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../PlayRace.h"
#include "race/LevelCompletePage.h"
#include "race/RaceRequest.h"
#include "race/RacePause.h"

namespace {

using test::Mode;

struct RaceSeen {
    int level = 0;
    GameManager::playVs mode{};
    int bike = 0;
    std::vector<std::string> racers;
    bool operator==(const RaceSeen&) const = default;
};

RaceSeen seen(test::PlayRace& p) {
    RaceSeen s{p.gm().levelNumber, p.gm().PlayVs, p.gm().bikeNumber, {}};
    for (auto& h : p.race().allRacers)
        if (auto* o = h.get()) s.racers.push_back(o->get<BikeManDetails>()->name);
    return s;
}

struct Case {
    const char* where;
    std::function<void(test::PlayRace&)> reach;
};

const Case kCases[] = {
    {"the countdown", [](test::PlayRace& p) { p.frames(60); }},
    {"the race",
     [](test::PlayRace& p) {
         p.untilStart();
         p.keyDown("RightArrow");
         p.advance(2);
     }},
    {"a wreck",
     [](test::PlayRace& p) {
         p.untilStart();
         p.advance(0.5);
         std::string err;
         ASSERT_TRUE(p.d().call("GameManager.PerformStunts", {}, err)) << err;
         ASSERT_TRUE(p.playUntil([&] { return p.player().isDestroy; }, 1));
         p.advance(1);
     }},
    {"the pause",
     [](test::PlayRace& p) {
         p.untilStart();
         p.press("Escape");
         p.frames(2);
         ASSERT_TRUE(RacePause::paused());
     }},
    {"the result page",
     [](test::PlayRace& p) {
         p.keyDown("RightArrow");
         p.untilStart();
         auto& me = p.player();
         ASSERT_TRUE(p.playUntil([&] { return p.finished(me); }, 120));
         p.keyUp("RightArrow");
         ASSERT_TRUE(p.playUntil([&] { return p.gm().raceCompletePage->activeInHierarchy(); }, 3));
     }},
};

TEST(RestartKey, RacesTheSameAgainAtOnceFromEveryMomentByKeyAndByPad) {
    for (const Case& c : kCases)
        for (bool pad : {false, true}) {
            SCOPED_TRACE(std::string(c.where) + (pad ? ", pad Back" : ", R"));
            test::PlayRace p;
            // A race the lobby asked for: its opponent is named after the lobby's.
            RaceRequest asked;
            asked.source = RaceRequest::Source::menu;
            asked.mode = Mode::twoPlayers;
            asked.playerName = "Me";
            asked.opponentNames = {"Zed"};
            RaceRequest::pending() = asked;
            p.run.race(Mode::twoPlayers, 1, 0);
            p.frames(3);  // the computer riders join the race 0 s after its first frame
            const RaceSeen before = seen(p);
            ASSERT_EQ(before.racers, (std::vector<std::string>{"Me", "Zed"}));
            std::string err;
            if (pad) {
                ASSERT_TRUE(p.d().padConnect(0, "pad", err)) << err;
            }
            c.reach(p);
            if (testing::Test::HasFatalFailure()) return;
            // Everything of this race goes with its scene: a marker left in it tells the new one apart.
            p.run.engine().world().create("OldRace");
            if (pad) {
                ASSERT_TRUE(p.d().padPress(0, "Back", err)) << err;
            } else {
                p.press("R");
            }
            p.frames(3);
            EXPECT_EQ(p.run.engine().world().find("OldRace"), nullptr) << "the race scene was loaded again";
            EXPECT_EQ(p.run.engine().sceneName(), "GameScene");
            EXPECT_FALSE(RacePause::paused());
            EXPECT_EQ(p.run.engine().time().timeScale(), 1.0);
            EXPECT_FALSE(p.race().isRaceStarted) << "the countdown runs again";
            EXPECT_EQ(seen(p), before) << "the same level, mode, bike and opponents";
            RaceRequest::pending().reset();
        }
}

TEST(RestartKey, EnterOnTheResultPageContinuesToTheMenu) {
    test::PlayRace p;
    p.run.race(Mode::twoPlayers, 1, 0);
    p.frames(1);
    kCases[4].reach(p);
    if (testing::Test::HasFatalFailure()) return;
    p.press("Return");
    p.frames(2);
    EXPECT_TRUE(p.gm().loading->activeInHierarchy()) << "the page's continue: the loading overlay, then the menu";
    p.advance(3.2);
    EXPECT_EQ(p.run.engine().sceneName(), "MenuScene_KTB");
}

TEST(RestartKey, DoesNothingWhileTheFirstRaceHelpCardIsUp) {
    test::PlayRace p;
    p.run.race(Mode::twoPlayers, 1, 0, /*skipHelp=*/false);
    p.frames(1);
    ASSERT_TRUE(p.gm().helpImg->activeInHierarchy());
    p.run.engine().world().create("SameRace");
    p.press("R");
    p.frames(1);
    EXPECT_NE(p.run.engine().world().find("SameRace"), nullptr);
    EXPECT_TRUE(p.gm().helpImg->activeInHierarchy());
}

}  // namespace
