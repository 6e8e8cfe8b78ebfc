/*
 * Runs tweens on a real engine, frame by frame, and reads the object's transform at chosen
 * moments. One test follows a looping scale through its halves; the other sets an unscaled tween
 * beside a scaled one while the time scale changes. Each engine is local to its test, so no tween
 * carries over.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

// Rounds the frame count, because a quotient just under a whole number would otherwise lose a
// frame and shift every later check.
void run(Engine& e, double seconds, double dt = 0.01) {
    for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) e.frame(dt);
}

TEST(Tweens, PingPongScaleReachesTheFarEndAndReturnsToItsStartAfterTwoHalves) {
    Engine e;
    SceneObject* o = e.world().create("button");
    o->setLocalScale({2, 1, 0.5f});
    // The pulse of a play button: x and y by 1.3, z left alone.
    Tweens::scaleBy(*o, {1.3f, 1.3f, 1}, 0.3, {.ease = Ease::InQuad, .loop = TweenLoop::PingPong, .axes = Axis::XY});
    // Half of the 0.3 s half: easeInQuad(0.5) is 0.25, so x is 2 + 0.6 * 0.25 = 2.15.
    run(e, 0.15);
    EXPECT_NEAR(o->localScale().x, 2 * (1 + 0.3 * 0.25), 1e-3) << "easeInQuad at the middle of the first half";
    run(e, 0.15);
    EXPECT_NEAR(o->localScale().x, 2.6f, 1e-3);
    EXPECT_NEAR(o->localScale().y, 1.3f, 1e-3);
    run(e, 0.3);
    EXPECT_NEAR(o->localScale().x, 2.0f, 1e-3);
    EXPECT_NEAR(o->localScale().y, 1.0f, 1e-3);
    EXPECT_EQ(o->localScale().z, 0.5f) << "an axis not named keeps its value";
    run(e, 0.3);
    EXPECT_NEAR(o->localScale().x, 2.6f, 1e-3) << "and goes on, endlessly";
    EXPECT_TRUE(Tweens::isTweening(*o));
}

TEST(Tweens, UnscaledTweenRunsAtTimeScaleZeroWhileScaledOneStandsStill) {
    Engine e;
    SceneObject* ui = e.world().create("ui");
    SceneObject* world = e.world().create("world");
    e.time().setTimeScale(0);
    Tweens::scaleFrom(*ui, {0, 0, 1}, 0.5, {.ease = Ease::Linear, .delay = 0.2, .ignoreTimeScale = true});
    // No curve is named, yet the check at half time expects half the distance, so the default must
    // pass through 0.5 there.
    Tweens::moveTo(*world, {4, 0, 0}, 0.5, {.axes = Axis::X});
    EXPECT_EQ(ui->localScale(), glm::vec3(0, 0, 1)) << "scale-from jumps at once";
    run(e, 0.45);
    EXPECT_NEAR(ui->localScale().x, 0.5f, 1e-3) << "0.2 s delay, then half of 0.5 s, in real time";
    // 0.75 s in all, past the 0.7 s of delay and tween.
    run(e, 0.3);
    EXPECT_EQ(ui->localScale(), glm::vec3(1, 1, 1)) << "ends exactly on the scale it had";
    EXPECT_EQ(world->localPosition(), glm::vec3(0, 0, 0)) << "game time stood still";
    e.time().setTimeScale(0.5);
    run(e, 0.5);
    EXPECT_NEAR(world->localPosition().x, 2.0f, 1e-3) << "half of the tween in 0.5 s at half speed";
    // 1.1 s at half speed is 0.55 s of game time, past the 0.5 s duration.
    run(e, 0.6);
    EXPECT_EQ(world->localPosition(), glm::vec3(4, 0, 0));
    // Finished tweens must leave the list, not just stop moving.
    EXPECT_EQ(Tweens::of(e).count(), 0u);
}

}  // namespace
