#include <gtest/gtest.h>

#include "../PlayRace.h"

namespace {

using test::PlayRace;

// Sixty taps of Left Shift at 60 frames a second against one rider, each once the booster is free
// again and the rear wheel is down, at every phase of the frames against the physics steps (some
// frames have none). Every tap pushes the player's bike; the rider is never pushed.
TEST(Booster, EveryLeftShiftTapBoostsThePlayerAndOnlyThePlayer) {
    PlayRace p;
    p.race(test::Mode::twoPlayers, 1);
    p.keyDown("LeftArrow");  // brake and reverse between the pushes, so the bike stays near the start
    p.untilStart();
    auto& me = p.player();
    auto& rider = p.rider(0);
    int riderPushedFrames = 0, riderRacingFrames = 0;
    p.watch([&] {
        if (rider.reachedFinish) return;
        ++riderRacingFrames;
        riderPushedFrames += rider.Isbooster;
    });
    int boosted = 0;
    for (int tap = 0; tap < 60; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        // Free again, and the bike rolling back under the brake.
        ASSERT_TRUE(p.playUntil([&] { return !me.Isbooster && me.rayHit_back && me.body->velocity().x < -1; }, 10))
            << "the booster never came free";
        p.frames(tap % 6);  // walk the tap through the frames' phases
        p.press("LeftShift");
        // A tap is read by the next physics step; the push starts in that frame's routines.
        if (p.playUntil([&] { return me.Isbooster; }, 0.1)) ++boosted;
        ASSERT_FALSE(me.reachedFinish) << "the test rode too far";
    }
    EXPECT_EQ(boosted, 60) << "taps were lost";
    EXPECT_GT(riderRacingFrames, 1000);
    EXPECT_EQ(riderPushedFrames, 0) << "the rider was boosted";
}

}  // namespace
