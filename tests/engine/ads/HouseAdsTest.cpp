// The house ads on a bare engine: what is shown when, what the reward notification reports and when,
// and what the cards do to the game's input.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ads/HouseAds.h"
#include "engine/core/Engine.h"
#include "engine/core/FakeClock.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using namespace eng;

namespace {

class House : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(1280, 720);
        // The cap has tests of its own; here every card may show.
        ads.cap().settings() = {.interstitialIntervalSeconds = 0, .firstLaunchQuietSeconds = 0};
        e.addModule(static_cast<Module*>(&ads));
        AdService::use(&ads);
        ads.setRewardListener([this] { rewardsAt.push_back(frame); });
    }
    void TearDown() override { AdService::use(nullptr); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            e.frame(1.0 / 60.0);
        }
    }
    void seconds(double s) { frames(int(std::lround(s * 60.0))); }

    FakeClock clock;
    HouseAds ads;  // outlives the engine that runs it
    Engine e;
    Input& input = Input::install(e);
    int frame = 0;
    std::vector<int> rewardsAt;
};

TEST_F(House, ARewardedVideoReportsItsRewardOnceAtTheEndOfTheFrameItEnds) {
    ads.showRewarded();
    EXPECT_EQ(ads.shownCard(), nullptr) << "a card appears at the end of a frame";
    frames(1);
    HouseAdCard* card = ads.shownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(ads.rewardedLoaded()) << "shown: used up until the next load";
    e.time().setTimeScale(0);  // the game's slow motion or pause does not hold the video
    seconds(4.9);
    EXPECT_TRUE(rewardsAt.empty());
    seconds(0.2);
    ASSERT_EQ(rewardsAt.size(), 1u);
    EXPECT_TRUE(card->earned);
    seconds(3);
    EXPECT_EQ(rewardsAt.size(), 1u);
    card->Close();
    frames(1);
    EXPECT_EQ(ads.shownCard(), nullptr);
    EXPECT_EQ(ads.counts().rewardsEarned, 1);
}

TEST_F(House, AVideoClosedEarlyOrNotLoadedReportsNothing) {
    ads.showRewarded();
    frames(1);
    seconds(4.5);
    ads.shownCard()->Close();
    seconds(2);
    EXPECT_TRUE(rewardsAt.empty());
    ads.showRewarded();  // nothing loaded since
    EXPECT_EQ(ads.shownCard(), nullptr);
    EXPECT_EQ(ads.counts().rewarded, 1);
    ads.loadRewarded();
    ads.showRewarded();
    frames(1);
    EXPECT_NE(ads.shownCard(), nullptr);
}

TEST_F(House, ACardWaitsForNothingToBeHeldAndWhatGoesDownUnderItStaysTheCards) {
    input.keyDown("D");
    frames(1);
    EXPECT_TRUE(input.isHeld("D"));
    ads.loadInterstitial();
    ads.showInterstitial();
    frames(30);
    EXPECT_EQ(ads.shownCard(), nullptr) << "the held key's press is under way";
    EXPECT_TRUE(ads.cardDue());
    input.keyUp("D");
    frames(1);
    ASSERT_NE(ads.shownCard(), nullptr) << "at the end of the frame the key went up in";
    EXPECT_TRUE(e.worldSuspended());
    // Under the card the game hears nothing; what goes down there is the card's, also after it closes.
    input.keyDown("S");
    input.touchDown(3, {20, 20});
    frames(1);
    EXPECT_FALSE(input.isHeld("S"));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(ads.shownCard()->closeButton->activeSelf());
    seconds(2.1);
    EXPECT_TRUE(ads.shownCard()->closeButton->activeSelf());
    ads.shownCard()->Close();
    EXPECT_FALSE(e.worldSuspended());
    frames(1);
    EXPECT_FALSE(input.isHeld("S"));
    EXPECT_EQ(input.touchCount(), 0);
    input.keyUp("S");
    frames(1);
    EXPECT_FALSE(input.wentUp("S")) << "the game never saw it go down";
    input.keyDown("S");
    frames(1);
    EXPECT_TRUE(input.wentDown("S")) << "a new press is the game's";
}

TEST_F(House, APressOnItsWayDownHoldsTheCardBack) {
    ads.showInterstitial();
    input.touchDown(1, {600, 300});  // arrived between frames: the next frame applies it
    frames(1);
    EXPECT_EQ(ads.shownCard(), nullptr);
    input.touchUp(1);
    frames(2);  // seen down for a frame, then up: the tap is complete
    EXPECT_NE(ads.shownCard(), nullptr);
}

TEST_F(House, EscapeAndPadBCloseACardOnlyOnceItsCloseButtonShows) {
    input.padAdded(4, "pad");
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Escape" : "pad B");
        auto press = [&] {
            if (way == 0) {
                input.keyDown("Escape");
                frames(1);
                input.keyUp("Escape");
            } else {
                input.padButton(4, PadButton::B, true);
                frames(1);
                input.padButton(4, PadButton::B, false);
            }
            frames(1);
        };
        ads.loadInterstitial();
        ads.showInterstitial();
        frames(1);
        ASSERT_NE(ads.shownCard(), nullptr);
        seconds(1.5);
        press();
        EXPECT_NE(ads.shownCard(), nullptr) << "no close button yet";
        seconds(0.6);
        press();
        EXPECT_EQ(ads.shownCard(), nullptr);
        EXPECT_FALSE(input.wentDown("Escape"));
        EXPECT_FALSE(input.padWentDown(PadButton::B));
    }
}

TEST_F(House, TheBannerIsReplacedByANewRequestAndGoesWithItsScene) {
    e.registerScene("A", [] {});
    e.loadSceneNow("A");
    ads.requestBanner();
    ads.requestBanner();
    frames(1);
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(e.world().findAny("HouseAds")->childCount(), 1u) << "the first banner is gone";
    e.loadScene("A");
    frames(1);
    EXPECT_FALSE(ads.bannerShown());
    ads.requestBanner();
    ads.removeBanner();
    frames(1);
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_EQ(ads.counts().banners, 3);
}

TEST_F(House, TheAppOpenCardGreetsAReturnAfterThirtySecondsWithAnAdAtMostFourHoursOld) {
    struct Step {
        int awaySeconds;
        bool shown;
    };
    // 20 s away: too short. 31 s: shown (and a new one loads). 5 h: the loaded one expired, so it is
    // dropped and reloaded without a show; the next return after 40 s shows the fresh one.
    const Step steps[] = {{20, false}, {31, true}, {5 * 3600, false}, {40, true}};
    int shows = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.awaySeconds);
        ads.focusChanged(false);
        clock.advance(std::chrono::seconds(s.awaySeconds));
        ads.focusChanged(true);
        frames(1);
        EXPECT_EQ(ads.shownCard() != nullptr, s.shown);
        if (s.shown) {
            EXPECT_EQ(ads.shownCard()->kind, HouseAdKind::AppOpen);
            ads.shownCard()->Close();
            frames(1);
            ++shows;
        }
        EXPECT_EQ(ads.counts().appOpen, shows);
    }
}

}  // namespace
