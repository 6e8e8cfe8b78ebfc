#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <string>
#include <vector>

#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "menu/AwardsPage.h"
#include "menu/LeaderboardPage.h"
#include "progress/Awards.h"
#include "progress/CoinWallet.h"
#include "progress/RaceRecords.h"
#include "race/GhostRider.h"
#include "race/GhostStore.h"
#include "race/RaceAutopilot.h"
#include "race/RaceAwards.h"
#include "race/RaceManager.h"
#include "ui/AwardBadge.h"

namespace {

using test::MenuRun;
using N = MenuRun::N;

// What the awards showed in a race: the badges' award names, in order, and the player's wrecks.
struct RaceSeen {
    std::vector<std::string> badges;
    int wrecks = 0;
    bool badgeOnResultPage = false;  // a badge was on screen while the result page was
};

// Notes each badge as it appears.
void watchBadge(MenuRun& run, RaceSeen& seen, int& shown) {
    auto* badge = run.engine().world().findOfType<AwardBadge>();
    const int now = badge ? badge->showing() : -1;
    if (now >= 0 && now != shown) {
        seen.badges.emplace_back(Awards::List()[size_t(now)].name);
        if (LevelCompletePage::isLevelComplete && run.visible("Canvas/AwardBadge")) seen.badgeOnResultPage = true;
    }
    shown = now;
}

// Rides the race on the autopilot to the result page, then CONTINUE back to the menu. The player's
// place, from 1 (0: no result page came).
int rideAndContinue(MenuRun& run, RaceSeen& seen) {
    RaceAutopilot pilot(run.d());
    int shown = -1;
    for (int i = 0; i < 60 * 240 && !LevelCompletePage::isLevelComplete; ++i) {
        if (RaceManager::_instance.exists() && RaceManager::_instance->isRaceStarted) pilot.step();
        run.d().frames(1);
        watchBadge(run, seen, shown);
    }
    pilot.releaseAll();
    if (!LevelCompletePage::isLevelComplete) return 0;
    // 2.5 s on the result page, longer while badges are still showing.
    int badgeFrames = 0;
    for (int i = 0; i < 150 || (shown >= 0 && i < 60 * 12); ++i) {
        run.d().frames(1);
        watchBadge(run, seen, shown);
        // A picture of the first badge on a result page, popped in, for the closing note when asked for.
        badgeFrames = shown >= 0 ? badgeFrames + 1 : 0;
        static bool pictured = false;
        if (const char* dir = std::getenv("DR_SHOTS"); dir && badgeFrames == 100 && !pictured) {
            pictured = true;
            std::string err;
            EXPECT_TRUE(run.d().screenshot(std::string(dir) + "/badge_on_result_page.png", err)) << err;
        }
    }
    if (RaceAwards::_instance.exists()) seen.wrecks = RaceAwards::_instance->wrecks();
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
    RaceSeen seen;
};

const AwardsPage::Card& cardOf(AwardsPage& page, const std::string& id) {
    const auto& list = Awards::List();
    for (size_t i = 0; i < list.size(); ++i)
        if (id == list[i].id) return page.cards[i];
    ADD_FAILURE() << "no award " << id;
    return page.cards.front();
}

// From the leader board, BACK to the store and AWARDS: the awards the three races earned are lit, the
// others dim, each progress is what the races did; every badge shown was an award the page lights.
void checkAwardsPage(MenuRun& run, const std::vector<Raced>& raced) {
    std::string err;
    ASSERT_TRUE(run.d().key("Escape", err)) << err;
    run.d().advance(0.5);
    ASSERT_EQ(run.pagesShown(), "StorePage");
    run.press("Canvas/StorePage/Extras/AchievementButton");
    ASSERT_EQ(run.pagesShown(), "AwardsPage");
    auto* page = run.engine().world().find("Canvas/AwardsPage")->get<AwardsPage>();
    ASSERT_EQ(page->cards.size(), Awards::List().size());

    bool counted[7] = {};
    bool clean = false, anyBadgeOnResult = false;
    std::vector<std::string> badges;
    for (const Raced& r : raced) {
        const bool c = r.place >= 1 && r.place <= r.racers / 2;
        counted[r.racers] = counted[r.racers] || c;
        clean = clean || (c && r.seen.wrecks == 0);
        anyBadgeOnResult = anyBadgeOnResult || r.seen.badgeOnResultPage;
        badges.insert(badges.end(), r.seen.badges.begin(), r.seen.badges.end());
    }
    struct Want {
        const char* id;
        bool lit;
        std::string progress;
    } wants[] = {
        {"win2", false, "0 / 1"},
        {"win4", counted[4], counted[4] ? "1 / 1" : "0 / 1"},
        {"win6", counted[6], counted[6] ? "1 / 1" : "0 / 1"},
        {"all6", false, std::string(counted[6] ? "1" : "0") + " / " + std::to_string(page->sizes.levels)},
        {"clean", clean, clean ? "1 / 1" : "0 / 1"},
        {"allbikes", false, "1 / " + std::to_string(page->sizes.bikes)},
        {"coins1k", CoinWallet::Earned() >= 1000, std::to_string(std::min(CoinWallet::Earned(), 1000)) + " / 1000"},
    };
    for (const Want& w : wants) {
        const auto& card = cardOf(*page, w.id);
        EXPECT_EQ(card.progress->text, w.progress) << w.id;
        const bool lit = card.name->color.r > 0.99f && card.name->color.b < 0.5f;  // gold, not the dim white
        EXPECT_EQ(lit, w.lit) << w.id;
    }
    EXPECT_GT(CoinWallet::Earned(), 0) << "the races paid";
    std::string told;
    for (const auto& b : badges) told += b + "; ";
    EXPECT_EQ(page->earnedCount(), int(badges.size())) << "every award earned was told by a badge, once: " << told;
    for (const std::string& name : badges) {
        bool found = false;
        for (size_t i = 0; i < Awards::List().size(); ++i)
            if (name == Awards::List()[i].name) {
                found = true;
                EXPECT_TRUE(Awards::Earned(Awards::List()[i])) << name;
            }
        EXPECT_TRUE(found) << name;
    }
    EXPECT_TRUE(anyBadgeOnResult) << "the first counted race's win award shows on its result page";
    if (const char* dir = std::getenv("DR_SHOTS")) {
        run.d().advance(0.5);
        ASSERT_TRUE(run.d().screenshot(std::string(dir) + "/awards_after_three_races.png", err)) << err;
    }
    ASSERT_TRUE(run.d().key("Escape", err)) << err;
    run.d().advance(0.5);
    ASSERT_EQ(run.pagesShown(), "StorePage");
}

// Three races from the menu as a player runs them; then the store's LEADERS shows one row per counted
// race with its real time, today's date, the bike and the riders beaten, the store's AWARDS shows the
// awards those races earned lit (each told by a badge as it was earned) with their progress, and a
// leader board row's RACE button takes the player through the lobby into that level's race with its
// ghost riding.
TEST(Records, LeadersAndAwardsShowRealRecordsAfterThreeRacesAndRaceTheGhost) {
    MenuRun run;
    MenuRun::profileDone("Tester");
    eng::Prefs::setString("help", "false");  // the race's help page was seen before
    run.open();
    std::vector<Raced> raced;
    for (N mode : {N::six, N::four, N::six}) {
        run.openLobby(mode);
        ASSERT_NE(run.toRace(), nullptr);
        const int racers = mode == N::six ? 6 : mode == N::four ? 4 : 2;
        RaceSeen seen;
        const int place = rideAndContinue(run, seen);
        raced.push_back({mode, racers, place, seen});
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

    checkAwardsPage(run, raced);
    run.press("Canvas/StorePage/Extras/LeaderBoardButton");
    ASSERT_EQ(run.pagesShown(), "LeaderboardPage");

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
    for (const char* bad :
         {"", "abc", "40.5;2027-01-03;1", "40.5;2027-01-03;1;2x", "-3;2027-01-03;1;2", "nan;2027-01-03;1;2",
          "40.5;2027-01-03;-1;2", "40.5;2027-01-03;2147483647;2", "40.5;2027-01-03;1;99999999999"}) {
        eng::Prefs::setString(RaceRecords::Key(2, 1), bad);
        EXPECT_FALSE(RaceRecords::Read(2, 1)) << bad;
    }
    EXPECT_EQ(RaceRecords::Day(0), "1970-01-01");
}

}  // namespace
