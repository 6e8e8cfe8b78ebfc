/*
 * Steps the loading image through game time and checks its text and its spinner. SetUp stops one
 * frame after the claim, so each test begins near the start of the text cycle. Both tests stay
 * well under the 3 s of game time after which the menu replaces the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LaunchFixture.h"

namespace {

using test::Launches;

/// The start scene's loading image, shown by a claim.
class LoadingDots : public ::testing::Test {
protected:
    void SetUp() override {
        l.launch();
        l.d().advance(3.1);
        std::string err;
        // Taps through the driver, because the fixture's own tap runs two frames and would use up
        // one of the cycle.
        ASSERT_TRUE(l.d().tap("WelcomeClaim", err)) << err;
        l.d().frames(1);  // the release: the claim runs and the loading image is shown
        ASSERT_TRUE(l.active("Canvas/LoadingImage"));
    }
    std::string text() { return l.d().text("Canvas/LoadingImage/LoadingText:text"); }
    float spin() { return l.app().engine().world().find("Canvas/LoadingImage/Spinner")->eulerAngles().z; }
    Launches l;
};

TEST_F(LoadingDots, TextCyclesThroughItsFourStatesInAboutOneSecond) {
    struct Change {
        double at;
        std::string text;
    };
    std::vector<Change> changes;
    std::string last = "(none)";
    const double dt = l.d().frameTime();
    for (int f = 0; f < int(1.2 / dt); ++f) {
        l.d().frames(1);
        // The first frame counts as a change too, since no text equals "(none)"; that gives the
        // entry at 0.
        if (text() != last) changes.push_back({f * dt, last = text()});
    }
    const std::vector<Change> want = {
        {0, "Loading"}, {0.2, "Loading."}, {0.4, "Loading.."}, {0.6, "Loading..."}, {1.0, "Loading"}};
    ASSERT_EQ(changes.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].text, want[i].text);
        EXPECT_NEAR(changes[i].at, want[i].at, 2.5 * dt);
    }
}

TEST_F(LoadingDots, SpinsAtFiveHundredDegreesASecondAndStandsStillAtTimeScaleZero) {
    l.d().frames(1);
    const float a0 = spin();
    l.d().advance(0.1);
    // Clockwise lowers z, and adding 360 keeps the difference positive across the wrap: from 20 to
    // 330 gives 20 - 330 + 360 = 50.
    const float turned = std::fmod(a0 - spin() + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 50.0f, 3.0f) << "clockwise, 500 degrees a second";

    l.app().engine().time().setTimeScale(0);
    const std::string t = text();
    const float a1 = spin();
    l.d().advance(1.5);
    EXPECT_EQ(text(), t);
    EXPECT_FLOAT_EQ(spin(), a1);
    l.app().engine().time().setTimeScale(1);
    l.d().advance(1.0);
    // One second turns it 500 degrees, 140 past a full turn, so it cannot land on the same angle.
    EXPECT_NE(spin(), a1);
}

}  // namespace
