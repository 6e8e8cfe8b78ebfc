// The player's own levels on the level page: listed under MY LEVELS, raced from the menu with the
// usual field, paying and unlocking nothing, and keeping their own best time; and the level list
// scrolled by dragging, by the wheel and by the focus frame.
#include <gtest/gtest.h>

#include <string>

#include "../MenuRun.h"
#include "editor/EditorSession.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "menu/LevelListScroller.h"
#include "menu/PadFocus.h"
#include "progress/CoinWallet.h"
#include "progress/GameEnum.h"
#include "progress/UserLevels.h"
#include "race/GhostStore.h"
#include "race/LevelCompletePage.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"
#include "race/RaceRequest.h"

namespace {

using test::MenuRun;
using N = ModeSelection::NoOfRacers;
using Mode = GameManager::playVs;
constexpr const char* kPage = "Canvas/LevelSelectionPage";

// A short track, 40 + 12 + 60 = 112 long with one low kicker, so a race on it ends soon. The
// saving tests store this level, some with a check result added.
LevelData shortLevel() {
    LevelData l;
    l.number = 1;
    l.theme = 2;
    l.segments = {{TerrainSegment::Kind::flat, 40, 0, 0},
                  {TerrainSegment::Kind::kicker, 12, 2.5f, 0},
                  {TerrainSegment::Kind::flat, 60, 0, 0}};
    return l;
}

// A missing text gives a string that equals neither "" nor any expected value, so a lost handle
// fails the comparison instead of passing as empty.
std::string text(const eng::Handle<eng::Text>& t) { return t ? t->text : std::string("(no text)"); }

}  // namespace

TEST(MyLevels, ASavedLevelIsListedRacedInSixRiderModePaysNothingAndKeepsItsBestTime) {
    MenuRun run;
    run.open(true);
    eng::Prefs::setString("help", "false");
    std::string error;
    ASSERT_TRUE(UserLevels::save("Snow Kicker", shortLevel(), error)) << error;
    ASSERT_TRUE(UserLevels::save("another", shortLevel(), error)) << error;
    run.open(true);  // the menu again: the page lists what the data folder holds as it is built
    // Taken before the race, so that the balance and the unlocked level can be compared after the
    // finish.
    const int32_t coins = CoinWallet::Balance();
    const int32_t unlocked = eng::Prefs::getInt(GameEnum::levelUnlocked_sixPlayers);

    run.levels(N::six);
    run.tap(std::string(kPage) + "/MyLevelsTab");
    EXPECT_TRUE(run.visible(std::string(kPage) + "/LevelsView/myLevelsContent"));
    EXPECT_FALSE(run.visible(std::string(kPage) + "/LevelsView/levelsContent"));
    // Sorted without regard to case: by plain character codes "Snow Kicker" would come first. The
    // position in this list is also the number in the card's name, so MyLevel1 is Snow Kicker.
    ASSERT_EQ(run.ls().myLevelNames, (std::vector<std::string>{"another", "Snow Kicker"}));
    EXPECT_EQ(text(run.ls().myLevelBestTimes.at(1)), "") << "never raced";
    run.tap(std::string(kPage) + "/LevelsView/myLevelsContent/MyLevel1", 0.5);
    ASSERT_TRUE(run.visible("MultiplayerPage")) << "the lobby opens as for a built-in level";

    GameManager* gm = run.toRace();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->raced(), nullptr);
    EXPECT_EQ(gm->raced()->userLevel, "Snow Kicker");
    EXPECT_EQ(gm->PlayVs, Mode::sixPlayers);
    // Level numbers start at 1, so a number equal to the size of the list means its last entry,
    // the player's level added at the end.
    EXPECT_EQ(size_t(gm->levelNumber), gm->levels.size()) << "raced as the level after the built-in ones";
    EXPECT_EQ(RaceManager::_instance->allRacers.size(), 6u) << "with the usual field";

    // The player rides it to the finish.
    RaceAutopilot pilot(run.d());
    // At most 5400 frames, 90 s at 60 frames a second, so a rider who gets stuck fails the check
    // below instead of looping forever. The pilot steers only once the race has started.
    for (int i = 0; i < 60 * 90 && !LevelCompletePage::isLevelComplete; ++i) {
        if (RaceManager::_instance.exists() && RaceManager::_instance->isRaceStarted) pilot.step();
        run.d().frames(1);
    }
    // Lets go of whatever the pilot still holds, so no input carries over into the result page.
    pilot.releaseAll();
    ASSERT_TRUE(LevelCompletePage::isLevelComplete) << "the player finished";
    run.d().advance(1);
    auto* page = run.engine().world().findOfType<LevelCompletePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->levelCoins, 0);
    EXPECT_EQ(text(page->levelRewardTxt), "0") << "the result page shows nothing earned";
    EXPECT_FALSE(run.visible(page->owner()->path() + "/Card/DoubleCoinsButton")) << "nor offers to double it";
    EXPECT_EQ(CoinWallet::Balance(), coins) << "a player's level pays nothing";
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::levelUnlocked_sixPlayers), unlocked) << "and unlocks nothing";
    // The best time is filed under a key made from the name and the level itself, so the level is
    // loaded back as it was stored to build that key.
    LevelData kept;
    ASSERT_TRUE(UserLevels::load("Snow Kicker", kept, error)) << error;
    const auto best = GhostStore::bestTime(GhostStore::userLevelKey("Snow Kicker", kept), Mode::sixPlayers);
    ASSERT_TRUE(best) << "the run is kept as the level's own best";
    // The race used a level number too, so the time could have been filed under that number by
    // mistake.
    EXPECT_FALSE(GhostStore::bestTime(GhostStore::levelKey(gm->levelNumber), Mode::sixPlayers))
        << "not as a built-in level's";

    // Back in the menu the page opens on MY LEVELS, the card showing the time.
    run.open(true);
    run.levels(N::six);
    // Nobody tapped the tab this time: the choice is static and outlives the menu that was closed.
    EXPECT_TRUE(LevelSelectionPage::showingMine);
    EXPECT_TRUE(run.visible(std::string(kPage) + "/LevelsView/myLevelsContent"));
    auto* levels = run.engine().world().findOfType<LevelSelectionPage>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(text(levels->myLevelBestTimes.at(1)), LevelSelectionPage::BestTimeText(*best));
    EXPECT_EQ(text(levels->myLevelBestTimes.at(0)), "") << "the other level has none";
}

TEST(MyLevels, ACardShowsWhatTheChecksFoundWhenTheLevelWasSaved) {
    MenuRun run;
    run.open(true);
    std::string error;
    // Three copies of one track that differ only in their check result: one with a par time, one
    // with a place where the rider got stuck, one with neither.
    LevelData timed = shortLevel(), walled = shortLevel(), unchecked = shortLevel();
    timed.par = 23.1f;
    walled.stuckAt = 63.7f;
    ASSERT_TRUE(UserLevels::save("Timed", timed, error)) << error;
    ASSERT_TRUE(UserLevels::save("Unchecked", unchecked, error)) << error;
    ASSERT_TRUE(UserLevels::save("Wall", walled, error)) << error;
    run.open(true);
    run.levels(N::four);
    run.tap(std::string(kPage) + "/MyLevelsTab");
    // Sorted by name, the cards are Timed 0, Unchecked 1 and Wall 2, whatever the order they were
    // saved in.
    const std::string cards = std::string(kPage) + "/LevelsView/myLevelsContent/MyLevel";
    EXPECT_EQ(run.d().text(cards + "0/Info/Check:text"), "PAR 23.10 S");
    // 63.7 is shown as a whole number, rounded to 64, while a par of 23.1 gets two decimals.
    EXPECT_EQ(run.d().text(cards + "2/Info/Check:text"), "STUCK AT 64 M");
    EXPECT_EQ(run.d().text(cards + "1/Info/Check:text"), "") << "a level never checked shows no verdict";
}

TEST(MyLevels, EditAndNewLevelOpenTheEditorOnTheirLevel) {
    MenuRun run;
    std::string error;
    ASSERT_TRUE(UserLevels::save("Snow Kicker", shortLevel(), error)) << error;
    run.open(true);
    run.levels(N::two);
    run.tap(std::string(kPage) + "/MyLevelsTab");
    run.tap(std::string(kPage) + "/LevelsView/myLevelsContent/MyLevel0/Edit", 1);
    ASSERT_EQ(run.scene(), "editor");
    EXPECT_EQ(EditorSession::current().keptAs, "Snow Kicker");
    // Compares the segments alone, since saving gives the level a new name and file.
    EXPECT_EQ(EditorSession::current().model.level().segments, shortLevel().segments);

    run.open(true);
    run.levels(N::two);
    EXPECT_TRUE(run.visible(std::string(kPage) + "/LevelsView/myLevelsContent")) << "the tab is kept";
    run.tap(std::string(kPage) + "/LevelsView/myLevelsContent/NewLevel", 1);
    ASSERT_EQ(run.scene(), "editor");
    EXPECT_EQ(EditorSession::current().keptAs, "") << "a level never kept";
    // The session is shared by the whole process; clearing it keeps this new level out of later
    // tests.
    EditorSession::current().clear();
}

namespace {

// Opens the level page with the list at rest at its left end. The tests read the list's position
// from x(), which is 0 there and goes negative toward later cards, and the screen position of the
// last card from lastCardRight().
class LevelScroll : public ::testing::Test {
protected:
    void SetUp() override {
        run.open(true);
        run.levels(N::two);
        // Until that scroll ends the list moves by itself, and the positions the tests compare
        // would be off.
        run.d().advance(3.5);  // the page's own scroll toward the newest level has ended
        scroller = run.ls().scroller.get();
        ASSERT_NE(scroller, nullptr);
    }
    float x() { return run.ls().levelsContent->localPosition().x; }
    // The last card's right edge on screen, in pixels.
    float lastCardRight() {
        auto& last = run.ls().levels.back()->object();
        const eng::UIPlacement p = eng::placeElement(last);
        // Takes the right edge from the card's own space to the canvas and then to the screen, so
        // it can be compared with the 1280 pixels of the window's width.
        return p.canvas->toScreen(glm::vec2(p.toCanvas * glm::vec3(p.max.x, 0, 1))).x;
    }
    eng::Input& in() { return *eng::Input::current(); }

    MenuRun run;
    LevelListScroller* scroller = nullptr;
};

}  // namespace

TEST_F(LevelScroll, ADragMovesTheListWithoutOpeningTheCardItStartedOn) {
    EXPECT_EQ(x(), 0);
    EXPECT_GT(lastCardRight(), 1280) << "the last card starts off screen";
    // Down on card 3, dragged 600 pixels to the left, let go.
    const glm::vec2 start = eng::elementScreenCenter(run.ls().levels.at(2)->object());
    in().touchDown(0, start);
    run.d().frames(1);
    // Ten moves of 60 pixels, one a frame, make the 600. Each is measured from the starting point,
    // so rounding does not add up.
    for (int i = 1; i <= 10; ++i) {
        in().touchMove(0, start - glm::vec2(60.0f * float(i), 0));
        run.d().frames(1);
    }
    // Checked before the finger lifts, while the drag still holds.
    EXPECT_TRUE(scroller->dragging);
    in().touchUp(0);
    run.d().frames(2);
    run.d().advance(0.5);
    EXPECT_NEAR(x(), -600, 1) << "the list follows the finger";
    // 0 means no level was chosen; a press on the card would have set its number and opened the
    // lobby.
    EXPECT_EQ(run.ls().levelNumber, 0) << "the card under the finger was not pressed";
    EXPECT_FALSE(run.visible("MultiplayerPage"));

    // Dragged far past the end, the list stops with the last card in view.
    in().touchDown(0, {1000, 360});
    run.d().frames(1);
    for (int i = 1; i <= 20; ++i) {
        // 20 moves of 150 pixels are 3000, far more than the list can scroll, and the finger ends
        // well outside the window.
        in().touchMove(0, {1000.0f - 150.0f * float(i), 360});
        run.d().frames(1);
    }
    in().touchUp(0);
    run.d().frames(2);
    EXPECT_EQ(x(), scroller->lowest());
    EXPECT_LT(lastCardRight(), 1280) << "the last card can be reached";
    // Together with the check above this puts the edge between 1000 and 1280: the list stops at
    // its last card and does not run on into empty space.
    EXPECT_GT(lastCardRight(), 1000);
}

TEST_F(LevelScroll, TheWheelScrollsACardANotchAndStopsAtTheEnds) {
    std::string err;
    ASSERT_TRUE(run.d().wheel(-2, {640, 360}, err)) << err;
    run.d().advance(0.6);
    EXPECT_NEAR(x(), -2 * scroller->wheelStep, 1) << "toward you: on to later cards";
    ASSERT_TRUE(run.d().wheel(1, {640, 360}, err)) << err;
    run.d().advance(0.6);
    // Two notches on and one back leave the list one card from the start.
    EXPECT_NEAR(x(), -scroller->wheelStep, 1);
    // 40 notches are more than the list has cards, so it has to stop at its limit, and the 40 back
    // must stop at 0.
    ASSERT_TRUE(run.d().wheel(-40, {640, 360}, err)) << err;
    run.d().advance(0.6);
    EXPECT_EQ(x(), scroller->lowest());
    EXPECT_LT(lastCardRight(), 1280);
    ASSERT_TRUE(run.d().wheel(40, {640, 360}, err)) << err;
    run.d().advance(0.6);
    EXPECT_EQ(x(), 0);
    // Over the tabs, outside the list, the wheel moves nothing.
    ASSERT_TRUE(run.d().wheel(-3, {640, 100}, err)) << err;
    run.d().advance(0.6);
    EXPECT_EQ(x(), 0);
}

TEST_F(LevelScroll, TheArrowKeysFocusReachesTheLastCardAndScrollsItIntoView) {
    std::string err;
    // Every level open, so the frame may land on each card.
    eng::Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, 15);
    // Starts from the first cards, so the list has to scroll for the last one to come into view.
    scroller->ScrollTo(0);
    ASSERT_TRUE(run.d().key("RightArrow", err)) << err;  // the frame comes up
    run.d().frames(2);
    auto* focus = run.engine().world().findOfType<PadFocus>();
    ASSERT_NE(focus, nullptr);
    const eng::SceneObject* last = &run.ls().levels.back()->object();
    // Compares the focused object itself, not a position. The 20 presses are more than the 15
    // cards need and end the loop if the frame gets stuck.
    for (int i = 0; i < 20 && !(focus->focused.get() && &focus->focused->object() == last); ++i) {
        ASSERT_TRUE(run.d().key("RightArrow", err)) << err;
        // Gives the frame and the scrolling list time to move before the next press.
        run.d().advance(0.3);
    }
    // The loop also ends when the presses run out, so the focus is checked before it is used.
    ASSERT_NE(focus->focused.get(), nullptr);
    EXPECT_EQ(&focus->focused->object(), &run.ls().levels.back()->object()) << "the frame got to level 15";
    EXPECT_LT(lastCardRight(), 1280) << "and the list brought it into view";
}
