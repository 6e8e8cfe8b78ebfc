/*
 * Plays the start scene from a launch to the menu and checks popups, coins, ads and the stored
 * launch count on the way. Launches inside one test share their preferences, so a second launch
 * sees what the first one stored. Most steps run in the order launch, pastSplash, tap on a claim,
 * menuThreeSecondsLater, and the two helpers measure time from the point where the step before
 * them stopped. A full-screen card holds game time still, so it has to be closed before any wait
 * for the menu.
 */
#include <gtest/gtest.h>

#include "LaunchFixture.h"
#include "ads/AdManager.h"

namespace {

using test::Launches;

class Launch : public ::testing::Test {
protected:
    /// Runs the splash out: the popup is up just after 3 s.
    void pastSplash() {
        // Looks at 2.9 s and again at 3.1 s, one on each side of the 3 s, so it has to follow a
        // launch directly.
        l.d().advance(2.9);
        EXPECT_TRUE(l.active("Canvas/SplashImage"));
        l.d().advance(0.2);
        EXPECT_FALSE(l.active("Canvas/SplashImage"));
    }
    /// After a claim: the loading image at once, the start scene until 3 s, then the menu.
    void menuThreeSecondsLater() {
        EXPECT_TRUE(l.active("Canvas/LoadingImage"));
        // The claim's tap has already run two frames of the 3 s; stopping at 2.8 s leaves room for
        // them before the scene changes.
        l.d().advance(2.8);
        EXPECT_EQ(l.d().text("scene"), "StartScene");
        l.d().advance(0.3);
        EXPECT_EQ(l.d().text("scene"), "MenuScene_KTB");
        EXPECT_TRUE(AdManager::_instance.exists()) << "the ad manager survives the load";
    }
    Launches l;
};

TEST_F(Launch, FirstLaunchOffersTheWelcomeBonusThenTheMenu) {
    l.launch();
    EXPECT_EQ(eng::Prefs::getInt("sessioncount"), 1);
    EXPECT_FALSE(l.active("Canvas/WelcomePopup"));
    pastSplash();
    EXPECT_TRUE(l.active("Canvas/WelcomePopup"));
    EXPECT_FALSE(l.active("Canvas/WelcomeBackPopup"));
    l.tap("WelcomeClaim");
    EXPECT_EQ(l.coins(), 1000);
    EXPECT_FALSE(l.active("Canvas/WelcomePopup"));
    EXPECT_EQ(l.ads().counts().interstitials, 0) << "the first welcome shows no ad";
    menuThreeSecondsLater();
    // Read again in the menu, so a second credit during the wait or the scene change would show.
    EXPECT_EQ(l.coins(), 1000);
}

// A damaged launch count (-1 stored) is a first launch: the welcome popup comes up, and the launch after
// it is a return, not a second first-launch bonus.
TEST_F(Launch, ADamagedLaunchCountIsAFirstLaunchAndTheNextOneAReturn) {
    l.launch();
    // Written while the game runs, so it is the next launch that reads the damaged value.
    eng::Prefs::setInt("sessioncount", -1);
    l.launch();
    // Simply adding one to -1 would give 0; the count has to restart at 1.
    EXPECT_EQ(eng::Prefs::getInt("sessioncount"), 1);
    pastSplash();
    ASSERT_TRUE(l.active("Canvas/WelcomePopup"));
    l.tap("WelcomeClaim");
    // The earlier launch claimed nothing, so the whole balance comes from this one claim.
    EXPECT_EQ(l.coins(), 1000);
    menuThreeSecondsLater();
    l.launch();
    EXPECT_EQ(eng::Prefs::getInt("sessioncount"), 2);
    pastSplash();
    EXPECT_FALSE(l.active("Canvas/WelcomePopup"));
    EXPECT_TRUE(l.active("Canvas/WelcomeBackPopup"));
}

TEST_F(Launch, SecondLaunchClaimPaysFifteenHundredAndShowsAnInterstitial) {
    l.launch();
    l.quit();
    l.launch();
    EXPECT_EQ(eng::Prefs::getInt("sessioncount"), 2);
    pastSplash();
    EXPECT_FALSE(l.active("Canvas/WelcomePopup"));
    ASSERT_TRUE(l.active("Canvas/WelcomeBackPopup"));
    l.tap("WelcomeBackClaim");
    EXPECT_EQ(l.coins(), 1500);
    EXPECT_EQ(l.ads().counts().interstitials, 1) << "the run's first request is honoured";
    ASSERT_NE(l.card(), nullptr);
    EXPECT_EQ(l.card()->kind, eng::HouseAdKind::Interstitial);
    // The start scene stands still under the card: the menu's 3 s run from the moment it closes.
    l.d().advance(5.0);
    // 5 s is longer than the 3 s wait, so a timer running on under the card would have reached the
    // menu by now.
    EXPECT_EQ(l.d().text("scene"), "StartScene");
    l.closeCard();
    menuThreeSecondsLater();
}

TEST_F(Launch, WelcomeBackVideoPaysOnlyWhenWatchedToTheEnd) {
    l.launch();
    l.launch();
    pastSplash();
    l.tap("WelcomeBackVideo");
    ASSERT_NE(l.card(), nullptr);
    // The button stores its reward code before the video ends; the code decides what is paid once
    // the reward is earned.
    EXPECT_EQ(AdManager::_instance->rewardadnum, 10);
    l.d().advance(4.0);
    l.closeCard();
    // 4.0 + 1.5 = 5.5 s, past the video's 5 s, so a reward that still arrived after the early
    // close would be caught here.
    l.d().advance(1.5);
    EXPECT_EQ(l.coins(), 0) << "closed after 4 s of 5: no reward";
    EXPECT_EQ(AdManager::_instance->rewardadnum, 10);
    EXPECT_TRUE(l.active("Canvas/WelcomeBackPopup")) << "the plain claim is still there";
    EXPECT_EQ(l.ads().counts().rewardsEarned, 0);

    l.tap("WelcomeBackVideo");
    ASSERT_NE(l.card(), nullptr);
    // The reward is paid as the 5 s are reached, while the card is still on screen; closing it
    // later must not pay again.
    l.d().advance(5.1);
    EXPECT_EQ(l.coins(), 2500);
    EXPECT_EQ(AdManager::_instance->rewardadnum, 0);
    EXPECT_FALSE(l.active("Canvas/WelcomeBackPopup"));
    EXPECT_EQ(l.ads().counts().rewardsEarned, 1);
    l.closeCard();
    menuThreeSecondsLater();
    EXPECT_EQ(l.coins(), 2500) << "one video, one reward";
}

TEST_F(Launch, ClaimCreditsStopAtTheLargestBalance) {
    l.launch();
    // Ten below the limit, so the 1000 of the welcome claim would overflow by 990 if it were
    // simply added.
    eng::Prefs::setInt("totalCoins", INT32_MAX - 10);
    pastSplash();
    l.tap("WelcomeClaim");
    EXPECT_EQ(l.coins(), INT32_MAX);
}

TEST_F(Launch, InterstitialsAreHonouredAtMostOncePerFifteenSeconds) {
    // With "none" no card ever appears, yet the throttle must open and shut at the same times. The
    // counts start from 0 again with each launch, which is why "none" expects 0 after the house
    // run counted 2.
    for (const char* backend : {"house", "none"}) {
        SCOPED_TRACE(backend);
        l.launch(backend);
        auto* ads = AdManager::Instance();
        ASSERT_NE(ads, nullptr);
        const bool house = std::string(backend) == "house";
        ads->ShowInterstitial();
        l.d().frames(1);  // a card appears at the end of a frame
        EXPECT_EQ(l.ads().counts().interstitials, house ? 1 : 0);
        EXPECT_FALSE(ads->Showmainad) << "the throttle starts whether or not an ad was ready";
        if (house) {
            l.d().advance(1.9);
            EXPECT_FALSE(l.card()->closeButton->activeSelf()) << "no way out before 2 s";
            l.d().advance(0.2);
            l.closeCard();
            EXPECT_EQ(l.card(), nullptr);
        }
        l.d().advance(10.0);  // game time stood still under the card: 10 s since the request
        ads->ShowInterstitial();
        l.d().frames(1);  // a card appears at the end of a frame
        EXPECT_EQ(l.ads().counts().interstitials, house ? 1 : 0) << "10 s after the first: ignored";
        l.d().advance(6.0);
        // The request ignored at 10 s must not restart the 15 s: if it did, the flag would still
        // be false here, only 6 s later.
        EXPECT_TRUE(ads->Showmainad);
        ads->ShowInterstitial();
        l.d().frames(1);  // a card appears at the end of a frame
        EXPECT_EQ(l.ads().counts().interstitials, house ? 2 : 0) << "16 s after the first: honoured";
        l.quit();
    }
}

TEST_F(Launch, ASecondAdManagerRemovesItself) {
    l.launch();
    // Remembered to check below that the manager from the launch is the one that stays, not the
    // one the reloaded scene brings.
    AdManager* first = AdManager::Instance();
    pastSplash();
    l.tap("WelcomeClaim");
    // 3.5 s is past the 3 s wait, so the menu is up and the start scene is then loaded a second
    // time within the same launch.
    l.d().advance(3.5);
    std::string err;
    ASSERT_TRUE(l.d().load("StartScene", err)) << err;
    l.d().frames(2);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(l.app().engine().world().findAllOfType<AdManager>().size(), 1u);
    EXPECT_EQ(eng::Prefs::getInt("sessioncount"), 1) << "a launch is counted once";
}

TEST_F(Launch, RatePromptShowsItsCloseButtonAfterFiveSeconds) {
    l.launch();
    auto* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    eng::SceneObject* prompt = ads->Ratepopup.get();
    ASSERT_NE(prompt, nullptr);
    prompt->setActive(true);
    // Looks at 4.9 s and at 5.1 s after the prompt was activated, on either side of the 5 s.
    l.d().advance(4.9);
    EXPECT_FALSE(l.active("AdManager/RateCanvas/RatePopup/Card/CloseButton"));
    l.d().advance(0.2);
    EXPECT_TRUE(l.active("AdManager/RateCanvas/RatePopup/Card/CloseButton"));
    l.tap("AdManager/RateCanvas/RatePopup/Card/CloseButton");
    EXPECT_FALSE(prompt->activeSelf());
    // Closing the prompt is not an answer: the stored value stays 0, so the prompt may come again.
    EXPECT_EQ(eng::Prefs::getInt("Rateclick"), 0);

    prompt->setActive(true);
    l.d().frames(1);
    // Tapped one frame after the prompt reopens: the rate button does not wait 5 s as the close
    // button does.
    l.tap("AdManager/RateCanvas/RatePopup/Card/RateButton");
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(eng::Prefs::getInt("Rateclick"), 1);
}

TEST_F(Launch, TheRatePromptComesOverTheMenuEveryThirdLaunchUntilThePlayerRates) {
    // Takes a fresh launch through splash, claim and any ad into the menu, and returns whether the
    // rate prompt is up there.
    auto promptAfterClaim = [&] {
        pastSplash();
        l.tap(eng::Prefs::getInt("sessioncount") == 1 ? "WelcomeClaim" : "WelcomeBackClaim");
        if (l.card()) {  // the welcome-back claim's interstitial
            // The card has no close button before 2 s.
            l.d().advance(2.1);
            l.closeCard();
        }
        // The last tap, on the claim or on the card's close button, already ran two frames, so 3.0
        // s more gets past the menu's 3 s.
        l.d().advance(3.0);
        EXPECT_EQ(l.d().text("scene"), "MenuScene_KTB");
        l.d().advance(1.2);
        return AdManager::Instance()->Ratepopup->activeSelf();
    };
    const bool want[] = {false, false, true, false, false};
    for (int launch = 1; launch <= 5; ++launch) {
        SCOPED_TRACE(launch);
        l.launch();
        EXPECT_EQ(promptAfterClaim(), want[launch - 1]);
    }
    // The sixth launch is the next multiple of three, and the player has not rated yet.
    l.launch();
    ASSERT_EQ(eng::Prefs::getInt("sessioncount"), 6);
    ASSERT_TRUE(promptAfterClaim());
    l.d().advance(5.0);
    l.tap("AdManager/RateCanvas/RatePopup/Card/RateButton");
    EXPECT_EQ(eng::Prefs::getInt("Rateclick"), 1);
    // Launches 7 and 8 would show no prompt anyway; the ninth, a multiple of three, is the one
    // that proves the rating is remembered.
    for (int launch = 7; launch <= 9; ++launch) {
        l.launch();
        EXPECT_FALSE(promptAfterClaim()) << "asked no more once the player chose to rate";
    }
}

}  // namespace
