/*
 * Runs races step by step through FlowRun and follows a stunt from its trigger to its end.
 * PerformRandomStunt, called directly or through the stunt button, sets a trigger on the bike's
 * animator and raises isdoingStunt, which the clip's StuntEnd event clears again. For the player's
 * bike it also drops the engine's time scale to 0.4. A bike that lands with the flag still up is
 * wrecked, so the cases choose lift heights by whether the clip can finish in the air. The last
 * case leaves stunts aside and checks the lean poses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FlowRun.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "scenes/race/RaceAnimations.h"

namespace {

using test::FlowRun;
using test::Mode;

/// The stunt trigger waiting on `a` ("Stunt" and a number), or "" when none.
std::string stuntTrigger(const eng::Animator& a) {
    // The range reaches past 1 to 8 at both ends, so a wrong trigger such as Stunt0 or Stunt9 is
    // returned by name and spoils the caller's set. If several are waiting, the lowest number
    // wins.
    for (int n = -1; n <= 10; ++n)
        if (a.isTriggerSet("Stunt" + std::to_string(n))) return "Stunt" + std::to_string(n);
    return "";
}

TEST(Stunts, EveryStuntIsOneOfTheEightTriggersForPlayerAndComputerRider) {
    FlowRun f;
    f.race(Mode::twoPlayers);
    f.steps(2);
    for (auto* bike : {&f.player(), &f.rider(0)}) {
        SCOPED_TRACE(bike->object().name);
        auto& stunts = *bike->object().get<StuntsHandler>();
        auto& anim = *bike->object().get<eng::Animator>();
        std::set<std::string> seen;
        // With eight equally likely stunts, 400 draws miss a given one with a chance of (7/8)^400,
        // far below one in a billion.
        for (int i = 0; i < 400; ++i) {
            stunts.PerformRandomStunt();
            std::string t = stuntTrigger(anim);
            ASSERT_FALSE(t.empty());
            seen.insert(t);
            // No step runs in this loop, so the animator has no frame in which to use up the
            // trigger. A leftover lower number would be found first next time and hide the new
            // draw.
            anim.resetTrigger(t);
        }
        EXPECT_EQ(seen, (std::set<std::string>{"Stunt1", "Stunt2", "Stunt3", "Stunt4", "Stunt5", "Stunt6", "Stunt7",
                                               "Stunt8"}));
    }
}

TEST(Stunts, EightDistinctClipsOfPointSixToOnePointTwoSecondsEachEndingInStuntEnd) {
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(1);
    auto& anim = *f.gm().currentPlayerBike->get<eng::Animator>();
    ASSERT_TRUE(anim.controller);
    const auto& c = *anim.controller;
    std::vector<std::vector<float>> middles;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        int s = c.findState("Stunt" + std::to_string(n));
        // The assertion must precede the lookup: a negative index cast to size_t would read far
        // outside states().
        ASSERT_GE(s, 0);
        const auto& clip = *c.states()[size_t(s)].clip;
        EXPECT_GE(clip.length, scenes::kShortestStunt);
        EXPECT_LE(clip.length, scenes::kLongestStunt);
        // One event at the full length keeps isdoingStunt up for the whole clip and clears it
        // once.
        ASSERT_EQ(clip.events.size(), 1u);
        EXPECT_EQ(clip.events[0].operation, "StuntEnd");
        EXPECT_FLOAT_EQ(clip.events[0].time, clip.length);
        std::vector<float> pose;
        for (const auto& t : clip.tracks) {
            // The middle is sampled because the ends share the seated pose and would look alike
            // for all eight. Two poses count as different when a single track value differs.
            pose.push_back(t.sample(clip.length * 0.5f));
            // Each stunt starts and ends on the seated pose.
            EXPECT_NEAR(t.sample(0), t.sample(clip.length), 1e-4f) << t.path;
        }
        for (size_t m = 0; m < middles.size(); ++m)
            EXPECT_NE(pose, middles[m]) << "stunt " << n << " looks like " << m + 1;
        middles.push_back(pose);
    }
}

TEST(Stunts, PlayerStuntSlowsTheGameForOneSecondOfGameTimeAComputerRidersNever) {
    FlowRun f;
    f.race(Mode::twoPlayers);
    f.steps(2);
    auto& time = f.run.engine().time();
    // The computer rider goes first, while no player stunt has touched the time scale, so a change
    // seen here could come only from this stunt.
    f.rider(0).object().get<StuntsHandler>()->PerformRandomStunt();
    for (int i = 0; i < 100; ++i) {
        f.step();
        ASSERT_EQ(time.timeScale(), 1.0) << "frame " << i;
    }
    EXPECT_FALSE(f.rider(0).object().get<StuntsHandler>()->isdoingStunt);

    // The second is counted on the slowed clock itself: at 0.4 it lasts 2.5 s of unscaled time.
    // The bounds 0.98 and 1.01 leave open the exact frame on which normal speed returns.
    const double start = time.time();
    f.playerStunts().PerformRandomStunt();
    EXPECT_TRUE(f.playerStunts().isdoingStunt);
    while (time.time() < start + 0.98) {
        ASSERT_EQ(time.timeScale(), 0.4) << "at " << time.time() - start;
        f.step();
    }
    f.stepUntil([&] { return time.time() >= start + 1.01; });
    EXPECT_EQ(time.timeScale(), 1.0);
}

/// A bike lifted above the ground with a stunt started in the air.
struct Jump {
    const char* name;
    float lift;
    // True when the ground comes before StuntEnd. The wreck body and the stunt flag at landing are
    // then expected too.
    bool wrecks;
};

TEST(Stunts, LandingDuringAStuntWrecksOnceAndEndsSlowMotionAStuntEndedInTheAirLandsSafely) {
    for (const Jump& j : {Jump{"short hop", 2.5f, true}, Jump{"long fall", 40.0f, false}}) {
        SCOPED_TRACE(j.name);
        FlowRun f;
        f.race(Mode::onePlayer);
        f.steps(2);
        f.start();
        f.steps(20);
        auto& bike = f.player();
        bike.object().translate({0, j.lift, 0});
        // The steps let the ground ray be taken again from the new height, so the assertion below
        // speaks of the jump.
        f.steps(2);
        ASSERT_FALSE(bike.rayHit_back);
        f.playerStunts().PerformRandomStunt();
        bool landed = f.stepUntil([&] { return bool(bike.rayHit_back); }, 3000);
        ASSERT_TRUE(landed);
        EXPECT_EQ(bike.isDestroy, j.wrecks);
        EXPECT_EQ(f.playerStunts().isdoingStunt, j.wrecks) << "a wreck lands while the stunt still plays";
        // Kept to compare addresses: ten steps later a short hop must still have this same body,
        // and a long fall still none.
        auto* wreck = bike.instantiatedBikeBody.get();
        EXPECT_EQ(wreck != nullptr, j.wrecks);
        if (j.wrecks) {
            EXPECT_EQ(f.run.engine().time().timeScale(), 1.0) << "the landing ends the slow motion";
        }
        // More landing steps while the stunt plays make no second wreck.
        f.steps(10);
        EXPECT_EQ(bike.instantiatedBikeBody.get(), wreck);
    }
}

TEST(Stunts, SpacePressesTheStuntButtonOnlyWhileItIsShown) {
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(2);
    f.start();
    f.steps(20);
    auto& button = *f.gm().stuntBtn;
    std::string err;
    ASSERT_TRUE(f.run.d().key("Space", err)) << err;
    f.run.d().frames(2);
    EXPECT_EQ(button.clickCount(), 0);
    EXPECT_FALSE(f.playerStunts().isdoingStunt);

    // High enough to show the button and to let the whole clip end before the ground is reached.
    f.player().object().translate({0, 30, 0});
    ASSERT_TRUE(f.stepUntil([&] { return button.object().activeSelf(); }, 30));
    ASSERT_TRUE(f.run.d().key("Space", err)) << err;
    f.run.d().frames(1);
    EXPECT_EQ(button.clickCount(), 1);
    EXPECT_TRUE(f.playerStunts().isdoingStunt);
    EXPECT_EQ(f.run.engine().time().timeScale(), 0.4);
    // The clip's end event ends the stunt, still in the air.
    auto& anim = *f.gm().currentPlayerBike->get<eng::Animator>();
    // rfind with position 0 tests for a prefix; the number stays open because the stunt is random.
    EXPECT_EQ(anim.currentStateName().rfind("Stunt", 0), 0u) << anim.currentStateName();
    ASSERT_TRUE(f.stepUntil([&] { return !f.playerStunts().isdoingStunt; }, 300));
    EXPECT_FALSE(f.player().rayHit_back);
    f.steps(2);
    EXPECT_EQ(anim.currentStateName(), "SittingIdle");
}

TEST(Stunts, TiltPicksTheLeanPoseAndLevelTheSeatedOne) {
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(2);
    f.start();
    f.steps(5);
    auto& anim = *f.gm().currentPlayerBike->get<eng::Animator>();
    EXPECT_EQ(anim.currentStateName(), "SittingIdle");
    f.player().object().setEulerAngles({0, 0, 40});
    f.steps(2);
    EXPECT_EQ(anim.currentStateName(), "LeanBackward");
    f.player().object().setEulerAngles({0, 0, 0});
    f.steps(60);  // the latches clear a second after the lean
    // Both states pass because the return clip may still be playing or may already have run out.
    EXPECT_TRUE(anim.currentStateName() == "LeanBackwardReturn" || anim.currentStateName() == "SittingIdle")
        << anim.currentStateName();
}

}  // namespace
