#include <gtest/gtest.h>

#include <string>

#include "../MenuRun.h"
#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameEnum.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MainMenu.h"
#include "menu/ModeSelection.h"
#include "menu/PageHandler.h"
#include "menu/UpgradePage.h"

namespace {

using eng::Prefs;
using test::MenuRun;
using test::RecordingAds;

// The scene is not opened here, because many tests must first set a flag, a preference or the
// advertising service that loading reads. The member run is constructed before SetUp, so the
// stored name is written after the game has been set up.
class MenuScene : public ::testing::Test {
protected:
    // Without this value the profile page would lie over the main menu, as the first-launch tests
    // show.
    void SetUp() override { Prefs::setInt("entername", 1); }
    PageHandler& pages() { return *PageHandler::_instance.get(); }
    MenuRun run;
};

// Leaves out the fixture on purpose: its SetUp stores a name, and the first half needs none. The
// scene is then loaded a second time in the same run, so the change comes from the stored value
// alone.
TEST(MenuFirstLaunch, ShowsTheProfilePageOverTheMainMenuUntilANameIsStored) {
    MenuRun run;
    run.open();
    ASSERT_TRUE(MainMenu::_instance.exists());
    ASSERT_TRUE(MainMenu::_instance->avatarSelectionPage) << "the main menu knows the profile page";
    EXPECT_TRUE(run.shown("MainMenu"));
    EXPECT_TRUE(MainMenu::_instance->avatarSelectionPage->activeInHierarchy()) << "no name stored yet";
    Prefs::setInt("entername", 1);
    run.open();
    EXPECT_FALSE(MainMenu::_instance->avatarSelectionPage->activeInHierarchy());
}

// Covers both sides of writing defaults: a missing key gets its value, and a key that exists is
// kept, as the 5000 coins show after the second load.
TEST(MenuFirstLaunch, WritesTheDefaultsAndOpensTheMainMenu) {
    MenuRun run;
    // Proves the run starts with empty preferences, so the values checked below were written by
    // open() and are not left over.
    ASSERT_FALSE(Prefs::hasKey(GameEnum::totalCoins));
    run.open();
    EXPECT_EQ(Prefs::getInt(GameEnum::totalCoins), 0);
    // One digit for each vehicle by its index, 1 for owned, so here the vehicle at index 0 is
    // owned. Buying index 1 as well would give 1100000000, the value the garage test in
    // DispatchTest.cpp uses.
    EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), "1000000000");
    EXPECT_EQ(Prefs::getInt(GameEnum::levelUnlocked_twoPlayers), 1);
    EXPECT_EQ(Prefs::getInt(GameEnum::levelUnlocked_fourPlayers), 1);
    EXPECT_EQ(Prefs::getInt(GameEnum::levelUnlocked_sixPlayers), 1);
    EXPECT_EQ(Prefs::getString(GameEnum::isShareDone), "false");
    // Asks for the one page, not the whole list, since no name is stored yet and the profile page
    // is up as well.
    EXPECT_TRUE(run.shown("MainMenu"));
    EXPECT_TRUE(GameManager::cameFromMenu);
    EXPECT_EQ(run.d().text("Canvas/MainMenu/Coins/CoinsText:text"), "0");

    // A later start keeps what is stored and, with a profile, shows the main menu alone.
    Prefs::setInt(GameEnum::totalCoins, 5000);
    Prefs::setInt("entername", 1);
    run.open();
    EXPECT_EQ(Prefs::getInt(GameEnum::totalCoins), 5000);
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    EXPECT_EQ(run.d().text("Canvas/MainMenu/Coins/CoinsText:text"), "5000");
}

// The two static flags a race leaves behind. The text in what becomes part of the test's name, so
// it must be unique in the table and made of letters, digits or underscores.
struct ResultCase {
    const char* what;
    bool complete, fail;
};

class ReturnFromRace : public MenuScene, public ::testing::WithParamInterface<ResultCase> {};

// Both flags must be set before the load, which reads them to choose the first page and then
// clears them. The "both" case checks that one load clears the two together; a flag left set would
// open mode selection again on the second load.
TEST_P(ReturnFromRace, OpensOnModeSelectionOnceThenOnTheMainMenu) {
    LevelCompletePage::isLevelComplete = GetParam().complete;
    LevelFailPage::isLevelFail = GetParam().fail;
    run.open();
    EXPECT_EQ(run.pagesShown(), "ModeSelection");
    EXPECT_FALSE(LevelCompletePage::isLevelComplete);
    EXPECT_FALSE(LevelFailPage::isLevelFail);
    EXPECT_TRUE(run.engine().world().find("MenuEnvironment")) << "the menu backdrop stays behind the page";
    run.open();
    EXPECT_EQ(run.pagesShown(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Results, ReturnFromRace,
                         ::testing::Values(ResultCase{"finished", true, false}, ResultCase{"failed", false, true},
                                           ResultCase{"both", true, true}),
                         [](const auto& i) { return std::string(i.param.what); });

// A race finished on the real race scene ends, with the mouse alone, on the mode selection page.
TEST_F(MenuScene, FinishedRaceLeadsBackToModeSelectionByItsHomeButton) {
    run.race(GameManager::playVs::twoPlayers);
    run.d().frames(3);
    auto* gm = GameManager::_instance.get();
    // Showing the result page by hand replaces driving to the finish. The test sets no result flag
    // itself, so ending on mode selection proves that the flag is set on the way back.
    gm->raceCompletePage->setActive(true);
    run.d().frames(2);
    // The long wait leaves room for the change of scene, which the next line requires to be over.
    run.press("Canvas/LevelCompletePage/Card/HomeButton", 3.5);
    ASSERT_EQ(run.engine().sceneName(), "MenuScene_KTB");
    run.d().frames(2);
    EXPECT_EQ(run.pagesShown(), "ModeSelection");
    run.press("Canvas/ModeSelection/Cards/Slot1/FourPlayersCard/SelectButton");
    EXPECT_EQ(ModeSelection::_instance->noOfRacers, ModeSelection::NoOfRacers::four);
    EXPECT_EQ(run.pagesShown(), "UpgradePage");
}

// openFrom is a plain function pointer that gets a run with the main menu open and leads it to the
// page under test; backTo is the page expected once the store closes.
struct StoreCase {
    const char* what;
    void (*openFrom)(MenuRun&);
    const char* backTo;
};

class CloseStore : public MenuScene, public ::testing::WithParamInterface<StoreCase> {};

// The store returns to the page recorded in PageHandler's pageType. From settings that is
// SettingsPage, while mode selection does not record itself and so leads back to MainMenu; that is
// why the check below excludes it.
TEST_P(CloseStore, ReturnsToThePageThatAnnouncedItselfLast) {
    run.open();
    GetParam().openFrom(run);
    // Every page says it is the one shown; one that did not would send the store back to the menu.
    if (run.pagesShown() != "MainMenu" && run.pagesShown() != "ModeSelection") {
        ASSERT_NE(PageHandler::_instance->pageType, PageHandler::pageTypeEnum::menu)
            << run.pagesShown() << " does not announce itself";
    }
    // Called directly so that each starting page opens the store in the same way, whether or not
    // it has a store button, and without the dispatcher's delay: one frame is enough.
    PageHandler::_instance->call("Open_Store");
    run.d().frames(1);
    ASSERT_EQ(run.pagesShown(), "StorePage");
    run.press("Canvas/StorePage/BackButton");
    EXPECT_EQ(run.pagesShown(), GetParam().backTo);
}

void fromMenu(MenuRun&) {}
void fromModes(MenuRun& r) { r.press("Canvas/MainMenu/PlayButton"); }
void fromSettings(MenuRun& r) { r.press("Canvas/MainMenu/SettingsButton"); }
// The frame gives the garage page its start before the caller reads pageType.
void fromGarage(MenuRun& r) {
    PageHandler::_instance->call("Open_Upgrade");
    r.d().frames(1);
}
// Passes through the garage first, so two pages record themselves in turn and the later one must
// win.
void fromLevels(MenuRun& r) {
    fromGarage(r);
    PageHandler::_instance->call("Open_LevelSelection");
    r.d().frames(1);
}

INSTANTIATE_TEST_SUITE_P(Paths, CloseStore,
                         ::testing::Values(StoreCase{"menu", fromMenu, "MainMenu"},
                                           StoreCase{"modeSelection", fromModes, "MainMenu"},
                                           StoreCase{"settings", fromSettings, "SettingsPage"},
                                           StoreCase{"garage", fromGarage, "UpgradePage"},
                                           StoreCase{"levelSelection", fromLevels, "LevelSelectionPage"}),
                         [](const auto& i) { return std::string(i.param.what); });

// Here mode selection comes up by the result flag, not by the Play button, and the store must
// still close to the main menu. No frame runs after Close_Store: the page has to change within the
// call.
TEST_F(MenuScene, StoreOpenedRightAfterARaceResultClosesToTheMainMenu) {
    LevelFailPage::isLevelFail = true;
    run.open();
    ASSERT_EQ(run.pagesShown(), "ModeSelection");
    PageHandler::_instance->call("Open_Store");
    run.d().frames(1);
    PageHandler::_instance->call("Close_Store");
    EXPECT_EQ(run.pagesShown(), "MainMenu");
}

TEST_F(MenuScene, CloseSettingsKeepsTheMusicAndTheBackdrops) {
    run.open();
    auto* null = eng::AudioSystem::of(run.engine()).nullBackend();
    ASSERT_NE(null, nullptr);
    run.press("Canvas/MainMenu/SettingsButton");
    ASSERT_EQ(run.pagesShown(), "SettingsPage");
    // Drops the sounds played so far, so the loop below sees just those caused by closing the
    // settings. The button's click comes from another player and does not count as music.
    null->clearPlays();
    run.press("Canvas/SettingsPage/BackButton");
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    for (auto& p : null->plays()) EXPECT_NE(p.player, eng::SoundPlayer::kMusicObject) << "music restarted";
    // find() passes over hidden objects, so these two lines tell which backdrop is showing, not
    // merely which one exists.
    EXPECT_TRUE(run.engine().world().find("MenuEnvironment"));
    EXPECT_FALSE(run.engine().world().find("UpgradeEnvironment"));
    // The garage's backdrop stays where it was too: opened from the garage, settings close over it.
    PageHandler::_instance->call("Open_Upgrade");
    PageHandler::_instance->call("Open_Settings");
    PageHandler::_instance->call("Close_Settings");
    run.d().frames(1);
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    // Closing the settings changes the page but not the backdrop, so the main menu now stands
    // before the garage's.
    EXPECT_TRUE(run.engine().world().find("UpgradeEnvironment"));
}

TEST_F(MenuScene, OpeningPlaysTheMenuMusicAndShowsTheBanner) {
    // Must come before open(), since the banner is asked for while the menu loads.
    run.withRecordingAds();
    run.open();
    auto* music = eng::SoundPlayer::music().musicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip, game::GameSounds::menuMusic());
    EXPECT_EQ(RecordingAds::calls["ShowBanner"], 1);
    // The garage hides it; nothing shows it again in this scene.
    run.press("Canvas/MainMenu/GarageButton");
    EXPECT_EQ(run.pagesShown(), "UpgradePage");
    EXPECT_EQ(RecordingAds::calls["HideBanner"], 1);
    PageHandler::_instance->call("Open_Menu");
    EXPECT_EQ(RecordingAds::calls["ShowBanner"], 1);
}

// Session 1 lengthens the period to 45 s; without the key, or with 2, it is 30 s.
struct AdPeriodCase {
    const char* what;
    int session;  // -1: absent
    double period;
};

class MenuInterstitials : public MenuScene, public ::testing::WithParamInterface<AdPeriodCase> {};

// With a period of 30 the checks fall at 29.8, 30.2, 60.2 and 90.2 s and expect 0, 1, 2 and 3
// requests. Later steps add whole periods, so the 0.2 s margin stays the same and absorbs the
// frames run by open().
TEST_P(MenuInterstitials, AreAskedForEveryPeriodWhileTheMenuIsLoaded) {
    if (GetParam().session >= 0) Prefs::setInt("Session", GetParam().session);
    run.withRecordingAds();
    run.open();
    const double p = GetParam().period;
    EXPECT_DOUBLE_EQ(PageHandler::_instance->adtime, p);
    run.d().advance(p - 0.2);
    EXPECT_EQ(RecordingAds::calls["ShowInterstitial"], 0);
    run.d().advance(0.4);
    EXPECT_EQ(RecordingAds::calls["ShowInterstitial"], 1);
    run.d().advance(p);
    EXPECT_EQ(RecordingAds::calls["ShowInterstitial"], 2);
    run.d().advance(p);
    EXPECT_EQ(RecordingAds::calls["ShowInterstitial"], 3);
}

INSTANTIATE_TEST_SUITE_P(Session, MenuInterstitials,
                         ::testing::Values(AdPeriodCase{"absent", -1, 30}, AdPeriodCase{"one", 1, 45},
                                           AdPeriodCase{"two", 2, 30}),
                         [](const auto& i) { return std::string(i.param.what); });

// No Session is stored, so the period is 30 s and 31 s reaches the first request; the garage
// button then reaches the place where the banner is hidden.
TEST_F(MenuScene, WithoutAnAdvertisingServiceEveryPlacementDoesNothing) {
    run.open();
    run.d().advance(31);
    run.press("Canvas/MainMenu/GarageButton");
    EXPECT_EQ(run.pagesShown(), "UpgradePage");
}

struct ModeCase {
    const char* what;
    const char* card;
    ModeSelection::NoOfRacers racers;
    int session;
    int chosenLevel;  // 0: no level chosen in this run
    int interstitials;
};

class ModeButtons : public MenuScene, public ::testing::WithParamInterface<ModeCase> {};

// When a mode button asks for an ad depends on the mode: two players goes by Session, four and six
// by the level chosen earlier in the run. The presses take about a second, far less than the 30 s
// period, so the timed requests do not add to the count.
TEST_P(ModeButtons, SetTheRacersOpenTheGarageAndAskForAnAdOnlyWhenDue) {
    const ModeCase& c = GetParam();
    Prefs::setInt("Session", c.session);
    if (c.chosenLevel) {
        // A level chosen on an earlier visit of this run: the page's reference outlives its scene.
        run.open();
        PageHandler::_instance->call("Open_Upgrade");
        PageHandler::_instance->call("Open_LevelSelection");
        run.d().frames(1);
        ASSERT_TRUE(LevelSelectionPage::_instance.exists());
        // Set directly, because tapping a level would lead on to the lobby.
        LevelSelectionPage::_instance->levelNumber = c.chosenLevel;
    } else {
        // The reference is static and may still be set by an earlier test in the same process;
        // clearing it makes "no level chosen" hold in whatever order the tests run.
        LevelSelectionPage::_instance = nullptr;
    }
    // Added after the earlier visit, so what that visit asked for is not counted.
    run.withRecordingAds();
    run.open();
    run.press("Canvas/MainMenu/PlayButton");
    ASSERT_EQ(run.pagesShown(), "ModeSelection");
    run.press(std::string("Canvas/ModeSelection/Cards/") + c.card + "/SelectButton");
    EXPECT_EQ(ModeSelection::_instance->noOfRacers, c.racers);
    EXPECT_EQ(run.pagesShown(), "UpgradePage");
    EXPECT_TRUE(run.engine().world().find("UpgradeEnvironment"));
    EXPECT_FALSE(run.engine().world().find("MenuEnvironment"));
    EXPECT_EQ(RecordingAds::calls["ShowInterstitial"], c.interstitials);
}

// "twoNoSession" has level 5 chosen and still expects no ad, so the level does not count for two
// players; "fourNoLevel" has Session 2 and expects none, so the session does not count for four.
// Levels 2 and 3 bring an ad, level 1 does not.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeButtons,
    ::testing::Values(ModeCase{"twoNoSession", "Slot0/TwoPlayersCard", ModeSelection::NoOfRacers::two, 0, 5, 0},
                      ModeCase{"twoSession1", "Slot0/TwoPlayersCard", ModeSelection::NoOfRacers::two, 1, 0, 0},
                      ModeCase{"twoSession2", "Slot0/TwoPlayersCard", ModeSelection::NoOfRacers::two, 2, 0, 1},
                      ModeCase{"fourNoLevel", "Slot1/FourPlayersCard", ModeSelection::NoOfRacers::four, 2, 0, 0},
                      ModeCase{"fourLevel1", "Slot1/FourPlayersCard", ModeSelection::NoOfRacers::four, 0, 1, 0},
                      ModeCase{"fourLevel3", "Slot1/FourPlayersCard", ModeSelection::NoOfRacers::four, 0, 3, 1},
                      ModeCase{"sixLevel2", "Slot2/SixPlayersCard", ModeSelection::NoOfRacers::six, 0, 2, 1}),
    [](const auto& i) { return std::string(i.param.what); });

// Uses tap() instead of press(), which would wait past the moment under test. The two checks place
// the opening between 0.15 and 0.3 s, sooner than the 0.4 s of the dispatcher's named buttons.
TEST_F(MenuScene, PlayClickOpensModeSelectionAfterAFifthOfASecond) {
    run.open();
    std::string err;
    ASSERT_TRUE(run.d().tap("Canvas/MainMenu/PlayButton", err)) << err;
    run.d().advance(0.15);
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    run.d().advance(0.15);
    EXPECT_EQ(run.pagesShown(), "ModeSelection");
}

TEST_F(MenuScene, EscapeGoesBackOnePageAndDoesNothingOnTheMainMenu) {
    run.open();
    std::string err;
    // A failed ASSERT leaves just this lambda, not the test, so the page check after each call is
    // what stops a missed key from passing unnoticed.
    auto escape = [&] {
        ASSERT_TRUE(run.d().key("Escape", err)) << err;
        run.d().advance(0.5);
    };
    escape();
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    run.press("Canvas/MainMenu/PlayButton");
    escape();
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    run.press("Canvas/MainMenu/SettingsButton");
    run.press("Canvas/SettingsPage/StoreButton");
    ASSERT_EQ(run.pagesShown(), "StorePage");
    escape();
    EXPECT_EQ(run.pagesShown(), "SettingsPage");
    escape();
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    // Arrow keys and others mean nothing on the menu pages.
    for (const char* k : {"LeftArrow", "RightArrow", "UpArrow", "DownArrow", "Space"}) ASSERT_TRUE(run.d().key(k, err));
    run.d().advance(0.5);
    EXPECT_EQ(run.pagesShown(), "MainMenu");
}

TEST_F(MenuScene, MainMenuBikesBobAndThePlayButtonStartsPulsing) {
    run.open();
    auto* bike = run.engine().world().find("MenuEnvironment/BikeHolder0/MenuBike0");
    ASSERT_NE(bike, nullptr);
    // Heights are compared with this starting value, so the test holds wherever the scene places
    // the bike.
    const float y0 = bike->localPosition().y;
    auto* play = run.engine().world().find("Canvas/MainMenu/PlayButton");
    run.d().advance(1.5);
    EXPECT_EQ(play->localScale().x, 1.0f) << "no pulse before 2 s";
    run.d().advance(1.0);  // 2.5 s: the bikes are a quarter of the way up, the pulse has begun
    EXPECT_GT(bike->localPosition().y, y0 + 0.5f);
    EXPECT_GT(play->localScale().x, 1.0f);
    run.d().advance(1.5);  // 4 s: the bikes' tween has run 3 s and is on its way back
    EXPECT_NEAR(bike->localPosition().y, y0 + 1.5f, 0.1f);
}

}  // namespace

namespace {

// The race takes the menu's choice of mode, and its Home button brings the player back.
TEST(MenuToRace, TheRaceRunsTheModeChosenInTheMenuAndHomeReturns) {
    MenuRun run;
    Prefs::setInt("entername", 1);
    Prefs::setString("help", "false");
    run.open();
    run.press("Canvas/MainMenu/PlayButton");
    run.press("Canvas/ModeSelection/Cards/Slot1/FourPlayersCard/SelectButton");
    ASSERT_EQ(ModeSelection::_instance->noOfRacers, ModeSelection::NoOfRacers::four);
    // A tenth of a second is enough because the level page must already be up for the next tap to
    // find its button: this one does not wait out the dispatcher's 0.4 s.
    run.press("Canvas/UpgradePage/SelectBtn", 0.1);
    run.press("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level1", 0.1);
    // The lobby fills (every opponent within 15 s) and asks for the race a second later.
    ASSERT_NE(run.toRace(), nullptr);
    EXPECT_EQ(GameManager::_instance->PlayVs, GameManager::playVs::fourPlayers) << "the scene's own value is six";
    // Home goes through the dispatcher, so the wait has to be longer than its 0.4 s.
    run.press("Canvas/TopBar/HomeButton", 0.6);
    ASSERT_EQ(run.engine().sceneName(), "MenuScene_KTB");
    run.d().frames(2);
    // The race was left without a result page, so no result flag is set and the menu opens on its
    // main page, not on mode selection.
    EXPECT_EQ(run.pagesShown(), "MainMenu");
}

}  // namespace
