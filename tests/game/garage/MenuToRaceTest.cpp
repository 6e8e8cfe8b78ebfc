#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../engine/prefs/LogCapture.h"
#include "MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameEnum.h"

namespace {

using eng::Prefs;
using test::MenuRun;
using N = ModeSelection::NoOfRacers;

/// The menu scene with the player's choices made; `race()` follows the level button to the race.
class MenuToRace : public ::testing::Test {
protected:
    void SetUp() override {
        run.open();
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
        for (int i = 0; i < 200 && run.engine().sceneName() != "GameScene"; ++i) run.d().advance(0.1);
        ASSERT_EQ(run.engine().sceneName(), "GameScene");
        run.d().frames(3);
        ASSERT_TRUE(GameManager::_instance.exists());
        gm = GameManager::_instance.get();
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

}  // namespace
