// A press acts on the page it was made on: an action that comes due after another page (or the lobby)
// came over that page does nothing. The player's taps inside the dispatcher's 0.4 s and the level
// list's 0.3 s waits.
#include <gtest/gtest.h>

#include <string>

#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "race/GameManager.h"

namespace {

using test::MenuRun;

void tap(MenuRun& r, const std::string& target) {
    std::string err;
    ASSERT_TRUE(r.d().tap(target, err)) << err;
}
bool visible(MenuRun& r, const std::string& target) { return r.d().number(target + ":visible") != 0; }
// Runs until the race scene loads, at most `seconds`.
bool raceLoads(MenuRun& r, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        r.d().advance(0.1);
        if (r.d().text("scene") == "GameScene") return true;
    }
    return false;
}
// The player's path to the level list: PLAY, two racers, SELECT on the bike the garage shows.
void toLevelList(MenuRun& r) {
    eng::Prefs::setInt("entername", 1);
    r.open();
    r.d().advance(1.5);  // the main menu's buttons have popped in
    r.press("Canvas/MainMenu/PlayButton");
    r.press("Canvas/ModeSelection/Cards/Slot0/TwoPlayersCard/SelectButton");
    r.press("SelectBtn");
    ASSERT_EQ(r.pagesShown(), "LevelSelectionPage");
}

// BACK or the store's "+" pressed just after a level tap comes due over the lobby: it does nothing, and
// the lobby goes on to race the level tapped.
TEST(StalePress, APageButtonPressedJustAfterALevelTapDoesNothingOverTheLobby) {
    struct Case {
        const char* button;
        double after;  // seconds after the level tap
    };
    for (const Case c :
         {Case{"Canvas/LevelSelectionPage/BackButton", 0.1}, Case{"Canvas/LevelSelectionPage/Store", 0.2},
          Case{"Canvas/LevelSelectionPage/BackButton", 0.28}}) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.after) + " s after the level");
        MenuRun r;
        toLevelList(r);
        tap(r, "Level1");
        r.d().advance(c.after);
        tap(r, c.button);
        r.d().advance(0.9);  // the lobby (0.3 s) and the press (0.4 s) are both due
        EXPECT_TRUE(visible(r, "MultiplayerPage")) << "the lobby is up";
        EXPECT_FALSE(visible(r, "Canvas/UpgradePage")) << "no garage under the lobby";
        EXPECT_FALSE(visible(r, "Canvas/StorePage")) << "no store over the lobby";
        ASSERT_TRUE(raceLoads(r, 8.0));
        EXPECT_EQ(GameManager::_instance->levelNumber, 1);
    }
}

// The other order: BACK pressed 0.2 s before a level tap comes due first (0.4 s against 0.2 + 0.3 s),
// while its page is still on top, and the lobby that would open over the garage stays shut.
TEST(StalePress, ALevelTappedJustAfterBackOpensNoLobbyOverTheGarage) {
    MenuRun r;
    toLevelList(r);
    tap(r, "Canvas/LevelSelectionPage/BackButton");
    r.d().advance(0.2);
    tap(r, "Level1");
    r.d().advance(0.6);
    EXPECT_EQ(r.pagesShown(), "UpgradePage");
    EXPECT_FALSE(visible(r, "MultiplayerPage"));
    EXPECT_FALSE(raceLoads(r, 6.0)) << "no race is asked for by a lobby that never opened";
}

// PLAY on the main menu opens the mode page 0.2 s later, only while the main menu is still on top.
TEST(StalePress, PlayPressedJustAfterGarageDoesNotOpenTheModePageOverTheGarage) {
    eng::Prefs::setInt("entername", 1);
    MenuRun r;
    r.open();
    r.d().advance(1.5);
    tap(r, "Canvas/MainMenu/GarageButton");  // "Play": the garage, 0.4 s later
    r.d().advance(0.3);
    tap(r, "Canvas/MainMenu/PlayButton");  // the mode page 0.2 s after the click
    r.d().advance(0.5);
    EXPECT_EQ(r.pagesShown(), "UpgradePage");
}

}  // namespace
