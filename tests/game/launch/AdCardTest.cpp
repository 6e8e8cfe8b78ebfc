// Full-screen ads over the game as a player meets them: a race restarted under a card stands still
// until the card closes, the lobby is never interrupted, a click under way when a card falls due
// reaches its button, Escape closes a card only once it can be closed (and does nothing else), and a
// run without ads offers no video anywhere and sells the video bikes for coins.
#include <gtest/gtest.h>

#include <vector>

#include "LaunchFixture.h"
#include "ads/AdManager.h"
#include "lobby/Multiplayerpage.h"
#include "progress/GameEnum.h"
#include "menu/PageHandler.h"
#include "menu/UpgradePage.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

namespace {

using test::Launches;

/// A first launch claimed through to the menu, the advertising manager with it.
class Cards : public ::testing::Test {
protected:
    void toMenu(const std::string& ads = "house") {
        l.launch(ads);
        eng::Prefs::setInt("entername", 1);  // the profile was made before
        l.d().advance(3.2);
        l.tap("WelcomeClaim");
        l.d().advance(3.3);
        ASSERT_EQ(l.d().text("scene"), "MenuScene_KTB");
    }
    // Every racer's x and race clock.
    static std::vector<float> racers() {
        std::vector<float> v;
        auto* gm = GameManager::_instance.get();
        v.push_back(gm->currentPlayerBike->position().x);
        for (auto& ai : RaceManager::_instance->currentAiBikes) v.push_back(ai->position().x);
        for (auto& r : RaceManager::_instance->racer)
            if (r) v.push_back(r->currentTime);
        return v;
    }
    Launches l;
};

TEST_F(Cards, ARaceRestartedUnderACardStandsStillUntilTheCardCloses) {
    toMenu();
    l.race(test::Mode::fourPlayers, 1, 0);
    l.d().advance(GameManager::kCountdownLength + 0.5);
    std::string err;
    ASSERT_TRUE(l.d().keyDown("RightArrow", err)) << err;
    l.d().advance(3.0);
    ASSERT_TRUE(l.d().keyUp("RightArrow", err)) << err;
    l.tap("RestartButton");
    ASSERT_NE(l.card(), nullptr) << "the restart asks for an interstitial";
    ASSERT_TRUE(GameManager::_instance.exists());
    const std::vector<float> atRestart = racers();
    const double clock = l.engine().time().time();
    const double countdown = GameManager::_instance->countdownTime();
    l.d().advance(9.0);  // the play-through's 9 s under the card
    EXPECT_EQ(racers(), atRestart) << "no racer moves and no race clock runs under the card";
    EXPECT_EQ(l.engine().time().time(), clock);
    EXPECT_EQ(GameManager::_instance->countdownTime(), countdown);
    EXPECT_EQ(l.d().text("scene"), "GameScene");
    l.closeCard();
    // The restart goes on once the card is gone: a new race, its countdown, then the racers ride.
    l.d().frames(2);
    ASSERT_TRUE(GameManager::_instance.exists());
    EXPECT_LT(GameManager::_instance->countdownTime(), 0.5);
    const std::vector<float> grid = racers();
    l.d().advance(9.0);
    EXPECT_TRUE(RaceManager::_instance->isRaceStarted);
    const std::vector<float> later = racers();
    for (size_t i = 1; i <= RaceManager::_instance->currentAiBikes.size(); ++i)
        EXPECT_GT(later[i], grid[i] + 5) << "opponent " << i << " rides once the card is gone";
}

TEST_F(Cards, TheMenusAdDueDuringTheLobbyIsDeclined) {
    toMenu();
    // The menu asks every 30 s (45 s on a session-1 launch) of its own time: the player reaches the
    // lobby just before that, and the lobby takes longer than 3 s to fill.
    const double menuStart = l.engine().time().time();
    const double askedAt = menuStart + PageHandler::AdPeriod();
    PageHandler::_instance->call("Open_ModeSelectionPage");
    l.d().frames(1);
    PageHandler::_instance->call("Open_LevelSelection");
    l.d().advance(PageHandler::AdPeriod() - 3.5);
    ASSERT_EQ(l.ads().counts().interstitials, 0);
    l.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level1");
    l.d().advance(0.5);
    ASSERT_TRUE(Multiplayerpage::_instance.exists() && Multiplayerpage::_instance->isActiveAndEnabled());
    ASSERT_TRUE(AdManager::Instance()->Showmainad);
    while (l.d().text("scene") == "MenuScene_KTB" && l.engine().time().time() < askedAt + 30) {
        EXPECT_EQ(l.card(), nullptr) << "a card over the lobby";
        l.d().advance(0.25);
    }
    ASSERT_EQ(l.d().text("scene"), "GameScene") << "the lobby ran through to the race";
    EXPECT_FALSE(AdManager::Instance()->Showmainad) << "the menu asked while the lobby connected";
    EXPECT_EQ(l.ads().counts().interstitials, 0) << "and the service declined";
    EXPECT_EQ(l.card(), nullptr);
}

TEST_F(Cards, AClickUnderWayWhenACardFallsDueReachesItsButton) {
    toMenu();
    std::string err;
    ASSERT_TRUE(l.d().hold("Canvas/MainMenu/PlayButton", err)) << err;
    AdManager::Instance()->ShowInterstitial();  // the menu's timed request, in the middle of the press
    l.d().frames(10);
    EXPECT_EQ(l.card(), nullptr) << "the press under way completes first";
    ASSERT_TRUE(l.d().release("Canvas/MainMenu/PlayButton", err)) << err;
    l.d().frames(1);
    ASSERT_NE(l.card(), nullptr) << "at the end of the frame the press ended in";
    EXPECT_EQ(l.d().number("Canvas/MainMenu/PlayButton@Button.clickCount"), 1) << "the click reached its button";
    l.d().advance(2.1);
    l.closeCard();
    l.d().advance(0.5);
    EXPECT_TRUE(l.active("Canvas/ModeSelection")) << "the click's page opens once the card is gone";
}

TEST_F(Cards, EscapeClosesACardOnlyOnceItCanBeClosedAndGoesNoFurther) {
    toMenu();
    l.tap("Canvas/MainMenu/SettingsButton");
    l.d().advance(0.5);
    ASSERT_TRUE(l.active("Canvas/SettingsPage"));
    AdManager::Instance()->ShowInterstitial();
    l.d().frames(1);
    ASSERT_NE(l.card(), nullptr);
    std::string err;
    l.d().advance(1.0);
    ASSERT_TRUE(l.d().key("Escape", err)) << err;
    l.d().advance(0.5);
    EXPECT_NE(l.card(), nullptr) << "1 s: no close button yet, no way out";
    l.d().advance(0.6);
    ASSERT_TRUE(l.d().key("Escape", err)) << err;
    l.d().advance(0.5);
    EXPECT_EQ(l.card(), nullptr) << "2.1 s: Escape closes it, as its X does";
    EXPECT_TRUE(l.active("Canvas/SettingsPage")) << "the Escape was the card's, not the page's";
    ASSERT_TRUE(l.d().key("Escape", err)) << err;
    l.d().advance(0.5);
    EXPECT_TRUE(l.active("Canvas/MainMenu")) << "the next Escape goes back a page";
}

TEST_F(Cards, WithoutAdsNoVideoIsOfferedAndTheVideoBikesSellForCoins) {
    for (const char* ads : {"house", "none"}) {
        SCOPED_TRACE(ads);
        const bool house = std::string(ads) == "house";
        l.launch(ads);
        eng::Prefs::setInt("entername", 1);
        l.d().advance(3.2);
        if (l.active("Canvas/WelcomeBackPopup")) {
            EXPECT_EQ(l.active("Canvas/WelcomeBackPopup/Card/WelcomeBackVideo"), house);
            l.tap("WelcomeBackClaim");
            if (l.card()) {
                l.d().advance(2.1);
                l.closeCard();
            }
        } else {
            l.tap("WelcomeClaim");
        }
        l.d().advance(3.3);
        ASSERT_EQ(l.d().text("scene"), "MenuScene_KTB");
        eng::Prefs::setInt(GameEnum::totalCoins, 5000);
        // The store (from the main menu: the last run's race result opened the mode page).
        PageHandler::_instance->call("Open_Menu");
        l.d().frames(1);
        l.tap("Canvas/MainMenu/SettingsButton");
        l.d().advance(0.5);
        l.tap("Canvas/SettingsPage/StoreButton");
        l.d().advance(0.5);
        EXPECT_EQ(l.active("Canvas/StorePage/Offers/WatchVideoCard"), house);
        EXPECT_FALSE(l.active("Canvas/StorePage/Offers/CoinPackCard")) << "a coin pack needs a shop: not built";
        // The garage, on bike 3 (a video bike).
        PageHandler::_instance->call("Open_ModeSelectionPage");
        l.d().frames(1);
        PageHandler::_instance->call("Open_Upgrade");
        l.d().advance(0.5);
        for (int i = 0; i < 3; ++i) {
            l.tap("Canvas/UpgradePage/NextCar");
            l.d().advance(1.0);
        }
        ASSERT_EQ(UpgradePage::_instance->carIndex, 3);
        EXPECT_EQ(l.active("Canvas/UpgradePage/ShareBtn"), house) << "the UNLOCK video";
        EXPECT_EQ(l.active("Canvas/UpgradePage/CarBuy"), !house);
        const int price = UpgradePage::_instance->vehicleCostArray.at(3);
        EXPECT_EQ(l.d().text("Canvas/UpgradePage/CarBuy/PriceText:text"), std::to_string(price));
        if (!house) {
            l.tap("Canvas/UpgradePage/CarBuy");
            l.d().advance(0.6);
            EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), 5000 - price);
            EXPECT_TRUE(UpgradePage::_instance->IsOwned(3));
            EXPECT_TRUE(l.active("Canvas/UpgradePage/SelectBtn"));
        }
        // The result page.
        l.race(test::Mode::twoPlayers, 1, 0);
        l.d().frames(3);
        auto* rm = RaceManager::_instance.get();
        rm->rank = {"You"};
        rm->racersTimeOfComplete = {61.0f};
        rm->isRaceEnd = true;
        GameManager::_instance->raceCompletePage->setActive(true);
        l.d().frames(2);
        const std::string page = GameManager::_instance->raceCompletePage->path();
        EXPECT_EQ(l.active(page + "/Card/DoubleCoinsButton"), house);
        EXPECT_EQ(l.active(page + "/Card/FreeCoinsButton"), house);
        EXPECT_TRUE(l.active(page + "/Card/ContinueButton"));
        l.quit();
    }
}

}  // namespace
