#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../engine/prefs/LogCapture.h"
#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "lobby/Multiplayerpage.h"
#include "progress/GameEnum.h"
#include "race/BikeManDetails.h"
#include "race/RaceManager.h"

namespace {

using eng::Prefs;
using test::MenuRun;
using N = ModeSelection::NoOfRacers;

/// The menu scene with the player's choices made; `race()` follows the level button to the race.
class MenuToRace : public ::testing::Test {
protected:
    void SetUp() override {
        run.open(true);
        Prefs::setString("help", "false");
    }
    void choose(N mode, int bike, int level) {
        run.garage(mode);
        while (run.up().carIndex < bike)
            run.tap("Canvas/UpgradePage/NextCar", 0.95);  // dispatched 0.4 s later, swapped 0.5 s after
        run.tap("Canvas/UpgradePage/SelectBtn", 0.1);
        run.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level" + std::to_string(level), 0.1);
    }
    /// Lets the lobby fill (every opponent within 15 s) and the race scene load and build its grid.
    void race() {
        gm = run.toRace();
        ASSERT_NE(gm, nullptr);
    }
    int racedBike() const {
        for (size_t i = 0; i < gm->playerBikes.size(); ++i)
            if (gm->playerBikes[i] == gm->currentPlayerBike) return int(i);
        return -1;
    }

    MenuRun run;
    GameManager* gm = nullptr;
};

TEST_F(MenuToRace, TheRaceGivesTheChosenBikeLevelAndMode) {
    Prefs::setString(GameEnum::vehiclePurchased, "1001000000");
    Prefs::setInt(GameEnum::levelUnlocked_sixPlayers, 2);
    choose(N::six, 3, 2);
    race();
    EXPECT_EQ(racedBike(), 3);
    EXPECT_TRUE(gm->currentPlayerBike->activeSelf());
    EXPECT_EQ(gm->bikeNumber, 3);
    EXPECT_EQ(gm->levelNumber, 2);
    EXPECT_EQ(gm->myLevel, gm->levels.at(1));
    EXPECT_EQ(gm->PlayVs, GameManager::playVs::sixPlayers);
}

TEST_F(MenuToRace, ALockedLevelNeverStartsARace) {
    choose(N::four, 0, 2);
    run.d().advance(20);
    EXPECT_EQ(run.engine().sceneName(), "MenuScene_KTB");
    EXPECT_EQ(run.ls().levelNumber, 2);
}

TEST_F(MenuToRace, ALevelTheRaceDoesNotHaveIsRefusedWithAClearLine) {
    // Nothing in the menu makes this (a damaged counter lets the choice through): the race must still
    // not index past its list.
    Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, 200);
    choose(N::two, 0, 1);
    prefs_test::LogCapture log;
    RaceChoice::level = 99;
    race();
    EXPECT_EQ(gm->levelNumber, 1);
    EXPECT_EQ(gm->myLevel, gm->levels.at(0));
    const auto& lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("level 99 is refused: the race has levels 1 to 15") != std::string::npos;
                            }))
        << "logged: " << (lines.empty() ? std::string("nothing") : lines.back());
}

// Presses inside the 0.3 s before the lobby opens: a locked level tapped three frames after level 1
// is not what the race runs.
TEST_F(MenuToRace, ALockedLevelTappedBeforeTheLobbyOpensIsNotRaced) {
    run.garage(N::two);
    run.tap("Canvas/UpgradePage/SelectBtn", 0.1);
    std::string err;
    ASSERT_TRUE(run.d().tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level1", err)) << err;
    run.d().frames(3);
    ASSERT_TRUE(run.d().tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level15", err)) << err;
    race();
    EXPECT_EQ(gm->levelNumber, 1);
    EXPECT_EQ(gm->myLevel, gm->levels.at(0));
}

// NEXT, then SELECT 0.1 s later (the browse would swap the bike 0.9 s after NEXT): the race gives the
// bike on display when SELECT was pressed, and the garage browses nothing once it is left.
TEST_F(MenuToRace, SelectDuringABrowseRacesTheBikeOnDisplay) {
    run.garage(N::two);
    run.tap("Canvas/UpgradePage/NextCar", 0.1);
    run.tap("Canvas/UpgradePage/SelectBtn", 1.0);
    EXPECT_EQ(run.up().carIndex, 0) << "a browse ran after the garage was left";
    run.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level1", 0.1);
    race();
    EXPECT_EQ(racedBike(), 0);
    EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), "1000000000");
}

// The main menu's GARAGE button skips the mode page: nothing was chosen in this run, so the lobby and
// the race are both a two-racer field and the race's rider bears the lobby opponent's name.
TEST(MenuToRaceWithoutTheModePage, TheGarageButtonRacesTheLobbysField) {
    MenuRun run;
    Prefs::setInt("entername", 1);
    Prefs::setString("help", "false");
    run.open(true);
    run.tap("Canvas/MainMenu/GarageButton", 0.5);
    ASSERT_TRUE(run.up().object().activeInHierarchy());
    run.tap("Canvas/UpgradePage/SelectBtn", 0.1);
    run.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level1", 0.4);
    auto* lobby = run.engine().world().findOfType<Multiplayerpage>();
    ASSERT_NE(lobby, nullptr);
    int slots = 0;
    for (auto& slot : lobby->aiIcons) slots += slot && slot->activeInHierarchy();
    EXPECT_EQ(slots, 1) << "the lobby shows one opponent";
    auto* gm = run.toRace();
    ASSERT_NE(gm, nullptr);
    ASSERT_FALSE(lobby->ais.empty());
    const std::string opponent = lobby->ais[0]->name;
    EXPECT_EQ(gm->PlayVs, GameManager::playVs::twoPlayers);
    ASSERT_EQ(RaceManager::_instance->currentAiBikes.size(), 1u);
    EXPECT_EQ(RaceManager::_instance->currentAiBikes[0]->get<BikeManDetails>()->name, opponent);
}

}  // namespace
