#include <gtest/gtest.h>

#include <map>

#include "../PlayRace.h"

namespace {

using test::PlayRace;

// Level 1 against one rider with the throttle held from the countdown to the end: both bikes ride
// through the finish volume on their own, and nobody's bike is touched by the line.
TEST(FinishLine, RidingThroughTheLineKeepsTheBikeAndLeavesTheRiderOnTheGround) {
    PlayRace p;
    p.race(test::Mode::twoPlayers, 1);
    p.keyDown("RightArrow");
    p.untilStart();
    auto& me = p.player();
    auto& rider = p.rider(0);
    const float lineX = p.finishX();
    test::WreckLog wrecks;
    // Sudden climbs of a rider near the line: a lift, not a ride.
    std::vector<float> liftsNearLine;
    std::map<DirtBikeController*, float> lastY;
    p.watch([&] {
        wrecks.look(me, p.now());
        for (auto* bike : {&me, &rider}) {
            const glm::vec3 at = bike->object().position();
            if (lastY.count(bike) && at.y - lastY[bike] > 1.5f && std::abs(at.x - lineX) < 6)
                liftsNearLine.push_back(at.x);
            lastY[bike] = at.y;
        }
    });
    ASSERT_TRUE(p.playUntil([&] { return p.finished(me) && p.finished(rider); }, 150))
        << "player at x " << me.object().position().x << ", rider at x " << rider.object().position().x
        << ", line at x " << lineX;
    p.advance(3);  // the result page is open by now
    for (auto& w : wrecks.wrecks) EXPECT_LT(w.where.x, lineX - 3) << "wrecked at the line, " << w.at << " s";
    EXPECT_FALSE(me.instantiatedBikeBody) << "no wreck lies about";
    EXPECT_TRUE(me.bikeBody->activeInHierarchy()) << "the bike is still there";
    EXPECT_TRUE(me.bikeManChar->activeInHierarchy()) << "and its rider on it";
    EXPECT_FALSE(me.dummyChar->activeInHierarchy());
    EXPECT_TRUE(liftsNearLine.empty()) << "a rider was lifted at x " << liftsNearLine.front();
    EXPECT_TRUE(p.gm().raceCompletePage->activeSelf());
}

}  // namespace
