/*
 * Checks what a rewarded video pays and when races ask for interstitials. A button stores a code
 * in rewardadnum and shows the video; the earned reward pays by that code and sets it to 0, so one
 * video cannot pay twice. The race fixture fakes a finished race to reach the result page, and the
 * later tests drive real scenes with and without an ad manager.
 */
#include <gtest/gtest.h>

#include "LaunchFixture.h"
#include "ads/AdManager.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelCompleteTrigger.h"
#include "race/RaceManager.h"

namespace {

using test::Launches;

/// A launch that went on to a race (the ad manager came along from the start scene) and reached the
/// result page.
class RaceRewards : public ::testing::Test {
protected:
    void SetUp() override {
        l.launch();
        // Goes on from the running launch; a new launch here would replace the ad manager the
        // tests rely on.
        l.race(test::Mode::twoPlayers, 1, 0);  // two racers, level 1
        l.d().frames(3);
        ASSERT_TRUE(AdManager::_instance.exists());
        auto* gm = GameManager::_instance.get();
        auto* rm = RaceManager::_instance.get();
        // Fills in a result by hand, one finisher at 61 s, before the page is activated, so no
        // race has to be ridden.
        rm->rank = {"You"};
        rm->racersTimeOfComplete = {61.0f};
        rm->isRaceEnd = true;
        gm->raceCompletePage->setActive(true);
        l.d().frames(2);
        ASSERT_TRUE(LevelCompletePage::_instance.exists());
        levelCoins = LevelCompletePage::_instance->levelCoins;
        // With a level worth 0 coins the doubling test would pass even if nothing were paid.
        ASSERT_GT(levelCoins, 0);
    }
    AdManager& ads() { return *AdManager::_instance.get(); }
    Launches l;
    int levelCoins = 0;
};

TEST_F(RaceRewards, DoubleCoinsVideoPaysTheLevelRewardOnceAndCodeZeroPaysNothing) {
    // Taken with the result page already up, so the difference below is the video's payment alone.
    const int before = l.coins();
    LevelCompletePage::_instance->DoubleScore();
    EXPECT_EQ(ads().rewardadnum, 3);
    l.d().frames(1);  // a card appears at the end of a frame
    ASSERT_NE(l.card(), nullptr);
    l.d().advance(5.1);
    EXPECT_EQ(l.coins(), before + levelCoins);
    EXPECT_EQ(ads().rewardadnum, 0);
    ads().OnRewardedEarned();  // a second notification: the code is 0 now
    EXPECT_EQ(l.coins(), before + levelCoins);
}

TEST_F(RaceRewards, FreeCoinsVideoPaysTwentyFiveHundred) {
    const int before = l.coins();
    LevelCompletePage::_instance->WatchVideoButtonClick();
    EXPECT_EQ(ads().rewardadnum, 2);
    // The card appears at the end of the first of these frames, and what remains still covers the
    // 5 s video.
    l.d().advance(5.1);
    EXPECT_EQ(l.coins(), before + 2500);
    EXPECT_EQ(ads().rewardadnum, 0);
}

TEST_F(RaceRewards, ARewardArrivingAfterTheResultPageIsGonePaysNothingAndClearsTheCode) {
    const int before = l.coins();
    // Sets the double-coins code by hand, as if its video were still pending when the page goes
    // away.
    ads().rewardadnum = 3;
    std::string err;
    ASSERT_TRUE(l.d().load("MenuScene_KTB", err)) << err;
    l.d().frames(2);
    ASSERT_FALSE(LevelCompletePage::_instance.exists());
    ads().OnRewardedEarned();
    EXPECT_EQ(l.coins(), before);
    EXPECT_EQ(ads().rewardadnum, 0);
}

TEST(Rewards, AVideoClosedEarlyPaysNothingAndKeepsTheCode) {
    Launches l;
    l.launch();
    auto* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    const int before = l.coins();
    ads->rewardadnum = 4;
    ads->ShowRewarded();
    l.d().frames(1);
    ASSERT_NE(l.card(), nullptr);
    l.d().advance(3.0);
    l.closeCard();
    // 3 + 3 = 6 s, longer than the video, so a reward arriving late would show.
    l.d().advance(3.0);
    EXPECT_EQ(ads->rewardadnum, 4);
    EXPECT_EQ(l.ads().counts().rewardsEarned, 0);
    EXPECT_EQ(l.coins(), before);
}

TEST(Rewards, WithoutAdsNoVideoShowsAndNoRewardComes) {
    Launches l;
    l.launch("none");
    auto* ads = AdManager::Instance();
    ads->rewardadnum = 1;
    ads->ShowRewarded();
    // Longer than a full video, so a reward paid without any card would be noticed.
    l.d().advance(6.0);
    EXPECT_EQ(l.card(), nullptr);
    EXPECT_EQ(ads->rewardadnum, 1);
    EXPECT_EQ(l.ads().counts().rewardsEarned, 0);
}

}  // namespace

namespace {

TEST(RacePlacements, RestartAndTheResultPageAskForInterstitialsThroughTheThrottle) {
    test::Launches l;
    l.launch();
    l.race(test::Mode::fourPlayers, 1, 0);
    l.d().advance(GameManager::kCountdownLength + 0.5);  // the service declines ads during the countdown
    l.tap("RestartButton");
    // Restarting loads the same scene again, and the interstitial it asked for is on screen by
    // now.
    l.d().frames(2);
    EXPECT_EQ(l.d().text("scene"), "GameScene");
    EXPECT_EQ(l.ads().counts().interstitials, 1);
    l.d().advance(2.1);
    l.closeCard();
    // The throttle's 15 s are game time, which stood still under the card.
    l.d().advance(15.1);
    ASSERT_TRUE(LevelCompleteTrigger::_instance.exists());
    // Called directly instead of riding to the finish; the count of 2 below shows that the
    // throttle had opened again.
    LevelCompleteTrigger::_instance->ShowLevelComplete();
    l.d().frames(1);
    EXPECT_EQ(l.ads().counts().interstitials, 2);
}

TEST(RacePlacements, ARaceStartedAloneRunsWithoutAnAdManager) {
    // A plain run never opens the start scene, where the ad manager comes from, so restarting has
    // to work without one.
    test::GameRun run;
    run.race(test::Mode::twoPlayers, 1, 0);
    run.d().frames(3);
    std::string err;
    ASSERT_TRUE(run.d().tap("RestartButton", err)) << err;
    run.d().frames(3);
    EXPECT_EQ(run.d().text("scene"), "GameScene");
    EXPECT_EQ(run.app().ads().counts().interstitials, 0);
}

TEST(AdTestPage, ShowsABannerAndItsButtonsReachTheService) {
    test::Launches l;
    l.launch();
    std::string err;
    ASSERT_TRUE(l.d().load("DevSandbox", err)) << err;
    l.d().frames(2);
    EXPECT_TRUE(l.ads().bannerShown());
    l.tap("showrewardad");
    // Counts the video as shown, although it is closed right away and earns nothing.
    EXPECT_EQ(l.ads().counts().rewarded, 1);
    l.closeCard();
    l.tap("Showmainad");
    EXPECT_EQ(l.ads().counts().interstitials, 1);
}

}  // namespace
