#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "menu/LeaderboardPage.h"
#include "progress/RaceRecords.h"
#include "race/GhostRider.h"
#include "race/GhostStore.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"

namespace {

using test::MenuRun;
using N = MenuRun::N;

// Rides the race on the autopilot to the result page, then CONTINUE back to the menu. The player's
// place, from 1 (0: no result page came).
int rideAndContinue(MenuRun& run) {
    RaceAutopilot pilot(run.d());
    for (int i = 0; i < 60 * 240 && !LevelCompletePage::isLevelComplete; ++i) {
        if (RaceManager::_instance.exists() && RaceManager::_instance->isRaceStarted) pilot.step();
        run.d().frames(1);
    }
    pilot.releaseAll();
    if (!LevelCompletePage::isLevelComplete) return 0;
    run.d().advance(2.5);
    const int place = LevelCompletePage::_instance.exists() ? LevelCompletePage::_instance->playerPosition() : 0;
    run.tap("ContinueButton", 0.1);
    for (int i = 0; i < 100 && run.engine().sceneName() != "MenuScene_KTB"; ++i) run.d().advance(0.1);
    run.d().advance(1.0);
    LevelCompletePage::isLevelComplete = false;
    return place;
}

struct Raced {
    N mode;
    int racers;
    int place;
};

// Three races from the menu as a player runs them; then the store's LEADERS shows one row per counted
// race with its real time, today's date, the bike and the riders beaten, and a row's RACE button takes
// the player through the lobby into that level's race with its ghost riding.
TEST(Records, LeadersShowRealRecordsAfterThreeRacesAndRaceTheGhost) {
    MenuRun run;
    MenuRun::profileDone("Tester");
    eng::Prefs::setString("help", "false");  // the race's help page was seen before
    run.open();
    std::vector<Raced> raced;
    for (N mode : {N::six, N::four, N::six}) {
        run.openLobby(mode);
        ASSERT_NE(run.toRace(), nullptr);
        const int racers = mode == N::six ? 6 : mode == N::four ? 4 : 2;
        raced.push_back({mode, racers, rideAndContinue(run)});
        ASSERT_GT(raced.back().place, 0) << "race " << raced.size() << " never showed its result";
    }
    // What the store must show: every race that counted (top half) made or kept a record of level 1.
    int rowsWanted = 0;
    for (int racers : {4, 6}) {
        bool counted = false;
        int bestBeaten = -1;
        for (const Raced& r : raced)
            if (r.racers == racers && r.place <= racers / 2) {
                counted = true;
                bestBeaten = std::max(bestBeaten, racers - r.place);
            }
        auto rec = RaceRecords::Read(racers, 1);
        ASSERT_EQ(rec.has_value(), counted) << racers << " riders";
        if (!rec) continue;
        ++rowsWanted;
        EXPECT_EQ(rec->date, RaceRecords::Day(std::time(nullptr)));
        EXPECT_EQ(rec->bike, 0);
        EXPECT_GE(rec->ridersBeaten, racers / 2) << "a counted race beats at least half the field";
        EXPECT_LE(rec->ridersBeaten, bestBeaten);
        EXPECT_GT(rec->seconds, 10.0f);
    }
    ASSERT_GT(rowsWanted, 0) << "no race of the three counted: nothing to show";

    ASSERT_EQ(run.pagesShown(), "ModeSelection") << "CONTINUE comes back to the mode page";
    run.press("Canvas/ModeSelection/BackButton");
    run.press("Canvas/MainMenu/StoreButton");
    run.press("Canvas/StorePage/Extras/LeaderBoardButton");
    ASSERT_EQ(run.pagesShown(), "LeaderboardPage");
    auto* board = run.engine().world().find("Canvas/LeaderboardPage")->get<LeaderboardPage>();
    ASSERT_EQ(int(board->rows().size()), rowsWanted);
    for (int k = 0; k < rowsWanted; ++k) {
        const auto& row = board->rows()[size_t(k)];
        const std::string shown = board->rowTexts[size_t(k)]->text;
        EXPECT_EQ(shown, board->RowText(row));
        EXPECT_NE(shown.find("LEVEL 1"), std::string::npos) << shown;
        EXPECT_NE(shown.find(RaceRecords::Day(std::time(nullptr))), std::string::npos) << shown;
        EXPECT_NE(shown.find("BEAT " + std::to_string(row.record.ridersBeaten)), std::string::npos) << shown;
        EXPECT_TRUE(run.visible("Canvas/LeaderboardPage/Panel/Row" + std::to_string(k) + "/RaceButton"));
    }
    EXPECT_FALSE(run.visible("Canvas/LeaderboardPage/Panel/Row" + std::to_string(rowsWanted) + "/RaceButton"))
        << "an empty row has no RACE button";
    EXPECT_FALSE(run.visible("Canvas/LeaderboardPage/Panel/Empty"));
    // A picture of the board for the closing note, when asked for.
    if (const char* dir = std::getenv("DR_SHOTS")) {
        run.d().advance(0.5);
        std::string err;
        EXPECT_TRUE(run.d().screenshot(std::string(dir) + "/leaders_after_three_races.png", err)) << err;
    }

    // RACE on the last row: through the lobby to that level and size, the ghost of the best run riding.
    const auto last = board->rows().back();
    GhostStore::setEnabled(false);
    run.tap("Canvas/LeaderboardPage/Panel/Row" + std::to_string(rowsWanted - 1) + "/RaceButton", 0.4);
    ASSERT_TRUE(run.visible("MultiplayerPage")) << "the lobby opens for the race";
    auto* gm = run.toRace();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->raced(), nullptr);
    EXPECT_EQ(gm->raced()->level, last.level);
    EXPECT_EQ(GameManager::Racers(gm->raced()->mode), last.racers);
    EXPECT_TRUE(GhostStore::enabled());
    EXPECT_NE(run.engine().world().findOfType<GhostRider>(), nullptr) << "the ghost rides";

}

// With no record yet the board says so and shows no RACE button; BACK returns to the store.
TEST(Records, AnEmptyBoardSaysHowToSetARecord) {
    MenuRun run;
    MenuRun::profileDone("Tester");
    run.open();
    run.press("Canvas/MainMenu/StoreButton");
    run.press("Canvas/StorePage/Extras/LeaderBoardButton");
    ASSERT_EQ(run.pagesShown(), "LeaderboardPage");
    EXPECT_TRUE(run.visible("Canvas/LeaderboardPage/Panel/Empty"));
    EXPECT_FALSE(run.visible("Canvas/LeaderboardPage/Panel/Row0/RaceButton"));
    std::string err;
    ASSERT_TRUE(run.d().key("Escape", err)) << err;
    run.d().advance(0.5);
    EXPECT_EQ(run.pagesShown(), "StorePage");
}

// The stored form: what is written reads back; damaged text reads as no record; only a faster
// time replaces the record.
TEST(Records, OnlyAFasterCountedTimeReplacesTheRecordAndDamagedTextIsNone) {
    test::GameRun run;
    EXPECT_FALSE(RaceRecords::Read(4, 2));
    EXPECT_TRUE(RaceRecords::AfterCountedFinish(4, 2, {40.5f, "2027-01-03", 1, 2}));
    EXPECT_FALSE(RaceRecords::AfterCountedFinish(4, 2, {41.0f, "2027-01-04", 2, 3}));
    auto r = RaceRecords::Read(4, 2);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->seconds, 40.5f);
    EXPECT_EQ(r->date, "2027-01-03");
    EXPECT_EQ(r->bike, 1);
    EXPECT_EQ(r->ridersBeaten, 2);
    EXPECT_TRUE(RaceRecords::AfterCountedFinish(4, 2, {39.0f, "2027-01-05", 0, 3}));
    EXPECT_EQ(RaceRecords::Read(4, 2)->date, "2027-01-05");
    EXPECT_FALSE(RaceRecords::AfterCountedFinish(4, 3, {0.0f, "2027-01-05", 0, 3})) << "no time is no record";
    for (const char* bad : {"", "abc", "40.5;2027-01-03;1", "40.5;2027-01-03;1;2x", "-3;2027-01-03;1;2",
                            "nan;2027-01-03;1;2", "40.5;2027-01-03;-1;2"}) {
        eng::Prefs::setString(RaceRecords::Key(2, 1), bad);
        EXPECT_FALSE(RaceRecords::Read(2, 1)) << bad;
    }
    EXPECT_EQ(RaceRecords::Day(0), "1970-01-01");
}

}  // namespace
