#include <gtest/gtest.h>

#include "FlowRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "race/StuntRing.h"

namespace {

using test::FlowRun;

/// A started race with the player's bike lifted `lift` units into the air, until the stunt button shows.
void intoTheAir(FlowRun& f, float lift) {
    f.player().object().translate({0, lift, 0});
    ASSERT_TRUE(f.stepUntil([&] { return f.gm().stuntBtn->object().activeSelf(); }, 30)) << "no stunt button";
}

void tapStunt(FlowRun& f) {
    std::string err;
    ASSERT_TRUE(f.run.d().tap("StuntButton", err)) << err;
    f.run.d().frames(1);  // the press; the click comes with the release in the next frame
}

TEST(StuntRing, FillsWithThePartOfTheStuntDoneAndShowsFullAndGreenOnceItEndsInTheAir) {
    FlowRun f;
    f.startedRace(20);
    auto& button = *f.gm().stuntBtn;
    auto& ring = *button.object().get<StuntRing>();
    ASSERT_TRUE(ring.ring && ring.fill);
    intoTheAir(f, 40);
    EXPECT_FALSE(ring.ring->activeSelf()) << "no ring before a stunt";

    tapStunt(f);
    ASSERT_TRUE(f.playerStunts().isdoingStunt);
    // Each frame's picture shows the stunt's progress as it is then.
    float first = -1, last = 0;
    int frames = 0;
    for (f.step(); f.playerStunts().isdoingStunt && frames < 500; f.step(), ++frames) {
        ASSERT_TRUE(ring.ring->activeSelf()) << "frame " << frames;
        const float fill = ring.fill->fillAmount;
        ASSERT_GE(fill, last) << "the ring only fills, frame " << frames;
        ASSERT_LE(fill, 1.0f);
        EXPECT_EQ(ring.fill->color, ring.playing);
        if (first < 0) first = fill;
        last = fill;
    }
    EXPECT_GT(frames, 20) << "the stunt lasts a while in slow motion";
    EXPECT_LT(first, 0.1f) << "it starts nearly empty";
    EXPECT_GT(last, 0.9f) << "and ends nearly full";
    ASSERT_FALSE(f.player().rayHit_back) << "still in the air";
    EXPECT_TRUE(ring.ring->activeSelf());
    EXPECT_EQ(ring.fill->fillAmount, 1.0f);
    EXPECT_EQ(ring.fill->color, ring.done) << "safe to land";

    // Down, and up into a new air: the button comes back without a ring until the next stunt.
    ASSERT_TRUE(f.stepUntil([&] { return bool(f.player().rayHit_back); }, 3000));
    f.steps(40);
    EXPECT_FALSE(button.object().activeSelf());
    intoTheAir(f, 40);
    EXPECT_FALSE(ring.ring->activeSelf());
}

TEST(StuntRing, TheStuntButtonStaysHiddenForTheWholeWreckOfALandingMidStunt) {
    FlowRun f;
    f.startedRace(20);
    auto& bike = f.player();
    auto& button = *f.gm().stuntBtn;
    intoTheAir(f, 2.5f);
    tapStunt(f);
    ASSERT_TRUE(f.stepUntil([&] { return bike.isDestroy; }, 300)) << "the landing mid-stunt wrecks";
    int hiddenFrames = 0;
    while (!bike.bikeBody->activeSelf() || hiddenFrames == 0) {
        ASSERT_FALSE(button.object().activeSelf()) << "shown " << hiddenFrames << " frames into the wreck";
        std::string err;
        ASSERT_TRUE(f.run.d().key("Space", err)) << err;
        f.run.d().frames(1);
        ASSERT_LT(++hiddenFrames, 600) << "the bike never came back";
    }
    EXPECT_GT(hiddenFrames, 200) << "the wreck lasts 4.5 s (frames of 1/60 s)";
    EXPECT_EQ(button.clickCount(), 1) << "only the tap that started the stunt";
}

}  // namespace
