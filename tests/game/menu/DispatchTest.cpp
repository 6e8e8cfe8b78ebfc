#include <gtest/gtest.h>

#include <string>

#include "../MenuRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "ads/RewardCode.h"
#include "progress/GameEnum.h"
#include "menu/PageHandler.h"
#include "menu/SettingsPage.h"
#include "menu/UIInputHandler.h"
#include "menu/UpgradePage.h"

namespace {

using eng::Prefs;
using test::MenuRun;
using test::RecordingAds;

// Shared start for the menu tests. The run is a member, so each test gets its own; the audio
// backend pointer is borrowed from that run's audio system and is valid only as long as the run.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before open(): without it the profile page would be shown and pagesShown()
        // would not be just "MainMenu".
        Prefs::setInt("entername", 1);
        run.open();
        null = eng::AudioSystem::of(run.engine()).nullBackend();
        ASSERT_NE(null, nullptr);
        // Drops sounds played while the menu opened, so that clicks() counts only what the test
        // causes.
        null->clearPlays();
    }
    // Counts every play that is not on the music object, so any other sound effect would count as
    // a click too.
    size_t clicks() {
        size_t n = 0;
        for (auto& p : null->plays()) n += p.player != eng::SoundPlayer::kMusicObject;
        return n;
    }
    // The path must name a shown object, because find() returns null for a hidden one and the
    // result is used unchecked. Only x is read.
    float scaleOf(const std::string& path) { return run.engine().world().find(path)->localScale().x; }
    // Only puts the pointer down. The click comes with the release, so the caller has to run a
    // frame before checking its effects; run.press() combines the tap with a wait.
    void tap(const std::string& target) {
        std::string err;
        ASSERT_TRUE(run.d().tap(target, err)) << err;
    }
    MenuRun run;
    eng::NullAudioBackend* null = nullptr;
};

// Pressing a named button: it shrinks to 0.8 within 0.05 s, is restored 0.1 s after the press, the
// click sounds at once and its page opens 0.4 s after the press.
TEST_F(Dispatch, PressFeedbackAtOnceAndTheActionAfterFourTenths) {
    run.d().advance(1.5);  // the menu's buttons have popped in
    null->clearPlays();
    const std::string store = "Canvas/MainMenu/SettingsButton";
    tap(store);
    run.d().frames(1);  // the release: the click runs, the press is at t = 0 from here
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(UIInputHandler::_instance->buttonName, "SettingsOpen");
    // The waits add up to 0.05, 0.08, 0.12, 0.35 and 0.42 s after the press. They bracket the two
    // moments that matter: the scale is restored between 0.08 and 0.12 s, and the page opens
    // between 0.35 and 0.42 s.
    run.d().advance(0.05);
    EXPECT_NEAR(scaleOf(store), 0.8f, 1e-4);
    run.d().advance(0.03);  // 0.08 s
    EXPECT_NEAR(scaleOf(store), 0.8f, 1e-4);
    run.d().advance(0.04);  // 0.12 s
    EXPECT_NEAR(scaleOf(store), 1.0f, 1e-4);
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    run.d().advance(0.23);  // 0.35 s
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    run.d().advance(0.07);  // 0.42 s
    EXPECT_EQ(run.pagesShown(), "SettingsPage");
}

// Buttons that could only shrink and click on a desktop (no shop, no account) are not on the pages;
// their names still dispatch harmlessly.
TEST_F(Dispatch, ButtonsWithoutAnActionOnADesktopAreNotShown) {
    for (const char* path : {"Canvas/MainMenu/FreeGiftButton", "Canvas/StorePage/Offers/FreeGiftCard",
                             "Canvas/StorePage/Offers/CoinPackCard", "Canvas/StorePage/Offers/PromoCodeCard",
                             "Canvas/StorePage/Extras/ShareButton", "Canvas/StorePage/Extras/GShareButton"})
        EXPECT_EQ(run.engine().world().findAny(path), nullptr) << path;
    EXPECT_NE(run.engine().world().findAny("Canvas/StorePage/Offers/WatchVideoCard"), nullptr)
        << "the search sees the store";
    const int coins = Prefs::getInt(GameEnum::totalCoins);
    UIInputHandler::_instance->StringName("FreeGift");
    run.d().advance(0.5);
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    EXPECT_EQ(Prefs::getInt(GameEnum::totalCoins), coins);
}

// Two named buttons of one page pressed 0.05 s apart: each runs its own action, in press order, and
// each button comes back to full size.
TEST_F(Dispatch, FastPressesOfDifferentNamesEachDispatchTheirOwn) {
    auto& input = *UIInputHandler::_instance.get();
    PageHandler::_instance->call("Open_Settings");
    run.d().advance(1.0);  // the settings page has started (its first frame switched the sound on)
    ASSERT_TRUE(SettingsPage::_instance.exists());
    const int soundBefore = SettingsPage::_instance->soundValue;
    const std::string sound = "Canvas/SettingsPage/Panel/SoundRow/SoundButton";
    const std::string store = "Canvas/SettingsPage/StoreButton";
    eng::EventSystem::setSelected(run.engine().world().find(sound));
    input.StringName("Sound");
    run.d().advance(0.05);
    eng::EventSystem::setSelected(run.engine().world().find(store));
    input.StringName("Store");
    run.d().advance(0.3);  // 0.35 s after the first press
    EXPECT_NEAR(scaleOf(sound), 1.0f, 1e-4);
    EXPECT_NEAR(scaleOf(store), 1.0f, 1e-4);
    EXPECT_EQ(SettingsPage::_instance->soundValue, soundBefore);
    run.d().advance(0.07);
    EXPECT_NE(SettingsPage::_instance->soundValue, soundBefore) << "the first press's own name";
    EXPECT_EQ(run.pagesShown(), "SettingsPage");
    run.d().advance(0.05);
    EXPECT_EQ(run.pagesShown(), "StorePage");
    EXPECT_EQ(PageHandler::_instance->pageType, PageHandler::pageTypeEnum::settings);
}

// A press acts on the page it was made on: "Store" pressed on the main menu while "SettingsOpen" was
// still pending comes due on the settings page, and does nothing there.
TEST_F(Dispatch, APressWhosePageWasCoveredBeforeItCameDueDoesNothing) {
    auto& input = *UIInputHandler::_instance.get();
    eng::EventSystem::setSelected(run.engine().world().find("Canvas/MainMenu/SettingsButton"));
    input.StringName("SettingsOpen");
    run.d().advance(0.05);
    eng::EventSystem::setSelected(run.engine().world().find("Canvas/MainMenu/StoreButton"));
    input.StringName("Store");
    run.d().advance(0.4);
    EXPECT_EQ(run.pagesShown(), "SettingsPage");
    run.d().advance(0.5);
    EXPECT_EQ(run.pagesShown(), "SettingsPage") << "no store over the settings page";
    PageHandler::_instance->call("Open_Menu");
    run.d().advance(1.5);  // the buttons pop in again
    EXPECT_NEAR(scaleOf("Canvas/MainMenu/SettingsButton"), 1.0f, 1e-4);
    EXPECT_NEAR(scaleOf("Canvas/MainMenu/StoreButton"), 1.0f, 0.11f) << "bouncing around 1, not left at 0.8";
    // Two presses a frame apart: the store, then back from it.
    input.StringName("StoreClose");
    run.d().frames(1);
    input.StringName("SettingsOpen");
    run.d().advance(0.5);
    EXPECT_EQ(run.pagesShown(), "SettingsPage");
}

// One row of the table: a name given to the dispatcher and the exact pagesShown() text expected.
// For a name that opens nothing, the expected page is the main menu the test started on.
struct NameCase {
    const char* name;
    const char* page;  // shown 0.4 s later, from the main menu
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from Dispatch.
class NamedPages : public Dispatch, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamedPages, EachNameRunsItsPageOperation) {
    UIInputHandler::_instance->StringName(GetParam().name);
    run.d().advance(0.45);
    EXPECT_EQ(run.pagesShown(), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Table, NamedPages,
                         ::testing::Values(NameCase{"Play", "UpgradePage"}, NameCase{"BackBtn", "UpgradePage"},
                                           NameCase{"Store", "StorePage"}, NameCase{"SettingsOpen", "SettingsPage"},
                                           NameCase{"CarSelect", "LevelSelectionPage"}, NameCase{"Back", "MainMenu"},
                                           NameCase{"StoreClose", "MainMenu"}, NameCase{"SettingsClose", "MainMenu"},
                                           NameCase{"store", "MainMenu"}, NameCase{"", "MainMenu"},
                                           NameCase{"Achievement", "AwardsPage"}, NameCase{"LevelComplete", "MainMenu"},
                                           NameCase{"LeaderBoard", "LeaderboardPage"}),
                         [](const auto& i) {
                             std::string n = i.param.name;
                             return n.empty() ? std::string("empty") : n == "store" ? std::string("lowercase") : n;
                         });

TEST_F(Dispatch, BackFromModeSelectionAndBackBtnFromLevelSelection) {
    run.press("Canvas/MainMenu/PlayButton");
    ASSERT_EQ(run.pagesShown(), "ModeSelection");
    run.press("Canvas/ModeSelection/BackButton");
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    PageHandler::_instance->call("Open_LevelSelection");
    UIInputHandler::_instance->StringName("BackBtn");
    run.d().advance(0.45);
    EXPECT_EQ(run.pagesShown(), "UpgradePage");
}

TEST_F(Dispatch, TheSoundSwitchTurnsTheSoundOffFirstThenOn) {
    auto& audio = eng::AudioSystem::of(run.engine());
    run.press("Canvas/MainMenu/SettingsButton");
    ASSERT_EQ(run.pagesShown(), "SettingsPage");
    auto* page = SettingsPage::_instance.get();
    ASSERT_TRUE(SettingsPage::_instance.exists());
    EXPECT_EQ(audio.masterVolume(), 1.0f) << "showing the page switches the sound on";
    EXPECT_EQ(page->soundBtn->sprite, page->soundOn);
    const std::string sw = "Canvas/SettingsPage/Panel/SoundRow/SoundButton";
    run.d().advance(1.0);  // the panel has slid in
    // Opening the page has already put the sound on, so the first press switches it off and the
    // second switches it on again.
    run.press(sw);
    EXPECT_EQ(audio.masterVolume(), 0.0f);
    EXPECT_EQ(page->soundBtn->sprite, page->soundOff);
    run.press(sw);
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_EQ(page->soundBtn->sprite, page->soundOn);
    // Any other state is ignored.
    page->soundValue = 7;
    // CheckSound acts on soundValue. 7 is neither of the switch's states, so both the volume and
    // the value stay as they are.
    page->CheckSound();
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_EQ(page->soundValue, 7);
}

TEST_F(Dispatch, GarageNamesWaitForTheGarageAndABoughtVehicleIsNotChargedAgain) {
    // The garage has not started: the names do nothing.
    for (const char* n : {"NextCar", "PreviousCar", "CarBuy"}) UIInputHandler::_instance->StringName(n);
    run.d().advance(0.5);
    EXPECT_EQ(run.pagesShown(), "MainMenu");

    PageHandler::_instance->call("Open_Upgrade");
    run.d().frames(1);
    ASSERT_TRUE(UpgradePage::_instance.exists());
    Prefs::setInt(GameEnum::totalCoins, 100000);
    Prefs::setString(GameEnum::vehiclePurchased, "1100000000");
    UpgradePage::_instance->carIndex = 1;  // owned
    UIInputHandler::_instance->StringName("CarBuy");
    UIInputHandler::_instance->StringName("CarBuy");
    run.d().advance(0.5);
    EXPECT_EQ(Prefs::getInt(GameEnum::totalCoins), 100000);
    EXPECT_EQ(Prefs::getString(GameEnum::vehiclePurchased), "1100000000");
}

TEST_F(Dispatch, StoreVideoPaysThroughAddCoinsAndShowsTheNewBalanceAtOnce) {
    run.withRecordingAds();
    Prefs::setInt(GameEnum::totalCoins, 100);
    run.press("Canvas/MainMenu/StoreButton");
    ASSERT_EQ(run.pagesShown(), "StorePage");
    run.press("Canvas/StorePage/Offers/WatchVideoCard/Button");
    EXPECT_EQ(RecordingAds::calls["ShowRewarded"], 1);
    EXPECT_EQ(RecordingAds::rewardAtCall["ShowRewarded"], int(RewardCode::storeCoins))
        << "the reward code is set before the video is asked for";
    // The service reports the reward.
    UIInputHandler::_instance->addvideocoins();
    EXPECT_EQ(Prefs::getInt(GameEnum::totalCoins), 2600);
    EXPECT_EQ(run.d().text("Canvas/StorePage/Coins/CoinsText:text"), "2600");
    EXPECT_EQ(run.recordingAds()->rewardadnum, 0);
    run.press("Canvas/StorePage/BackButton");
    EXPECT_EQ(run.d().text("Canvas/MainMenu/Coins/CoinsText:text"), "2600");
}

TEST_F(Dispatch, RateAndMoreGamesGoToTheAdvertisingService) {
    run.withRecordingAds();
    run.press("Canvas/MainMenu/RateButton");
    run.press("Canvas/MainMenu/MoreGamesButton");
    EXPECT_EQ(RecordingAds::calls["RateUS"], 1);
    EXPECT_EQ(RecordingAds::calls["Morregames"], 1);
}

// Uses plain TEST because it begins in a race, not on the menu the fixture opens.
TEST(RaceHome, LoadsTheMenuAtOnceWithTheLoadingOverlayAndNormalTime) {
    MenuRun run;
    Prefs::setInt("entername", 1);
    run.race(GameManager::playVs::fourPlayers);
    run.d().frames(3);
    auto* gm = GameManager::_instance.get();
    run.engine().time().setTimeScale(0.4);  // in a stunt's slow motion
    std::string err;
    ASSERT_TRUE(run.d().tap("Canvas/TopBar/HomeButton", err)) << err;
    run.d().frames(1);
    EXPECT_EQ(run.engine().sceneName(), "GameScene");
    run.d().advance(0.3);  // 0.4 s of game time at 0.4 is a second of play
    EXPECT_EQ(run.engine().sceneName(), "GameScene");
    // 1.1 s of play in total, which at scale 0.4 is 0.44 s of game time, just past the 0.4 s
    // delay.
    run.d().advance(0.8);
    ASSERT_EQ(run.engine().sceneName(), "MenuScene_KTB");
    // The slow motion must not carry over into the menu, where it would stretch every delay.
    EXPECT_EQ(run.engine().time().timeScale(), 1.0);
    run.d().frames(2);
    EXPECT_EQ(run.pagesShown(), "MainMenu");

    // The overlay shows in the frame the load is asked for.
    run.race(GameManager::playVs::twoPlayers);
    run.d().frames(3);
    // The second race has its own GameManager, so the pointer from the first one must not be used
    // again.
    gm = GameManager::_instance.get();
    ASSERT_FALSE(gm->loading->activeSelf());
    // Calls the action directly, without the press delay, so the overlay can be checked before
    // another frame runs.
    UIInputHandler::Dispatch("Home");
    EXPECT_TRUE(gm->loading->activeSelf());
}

}  // namespace
