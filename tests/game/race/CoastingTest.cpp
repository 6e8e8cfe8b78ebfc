#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "../RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "race/GameManager.h"

namespace {

using test::GameRun;
using test::Mode;

constexpr float kCap = 18.0f;  // the bike's top speed, units per second

/// The player's bike (bike 0) in a started race, with nothing held unless a test holds it; one
/// physics step per driver frame.
class Coasting : public ::testing::Test {
protected:
    void load(int level) {
        run.race(Mode::onePlayer, level, 0);
        run.d().frames(2);
        bike = GameManager::_instance->currentPlayerBike->get<DirtBikeController>();
        ASSERT_NE(bike, nullptr);
        std::string err;
        ASSERT_TRUE(run.d().call("RaceManager.StartRace", {}, err)) << err;
        steps(2);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) run.engine().frame(0.02);
    }
    static float groundAt(float x) {
        auto hit = eng::Physics2D::current()->raycast({x, 200}, {0, -1}, 400);
        return hit ? hit->point.y : -1000.0f;
    }
    /// Puts the bike on the ground at `x`, turned with it, rolling along it at the cap.
    void rollAtTheCapFrom(float x) {
        auto& root = bike->object();
        const float height = root.position().y - groundAt(root.position().x);  // on its wheels, level
        const float slope = std::atan2(groundAt(x + 0.5f) - groundAt(x - 0.5f), 1.0f);
        root.setPosition({x, groundAt(x) + height / std::cos(slope), root.position().z});
        root.setEulerAngles({0, 0, slope * 57.29578f});
        steps(2);
        const glm::vec2 v = kCap * glm::vec2(std::cos(slope), std::sin(slope));
        for (auto* b : {bike->body.get(), bike->frontwheel.get(), bike->backwheel.get()}) b->setVelocity(v);
        for (auto* w : {bike->frontwheel.get(), bike->backwheel.get()})
            w->setAngularVelocity(-kCap / bike->wheelradius * 57.29578f);
    }
    /// Speed along the way (negative when rolling back).
    float speed() {
        const glm::vec2 v = bike->body->velocity();
        return std::copysign(glm::length(v), v.x);
    }

    GameRun run;
    DirtBikeController* bike = nullptr;
};

TEST_F(Coasting, OnLevelOneALetGoThrottleSlowsTheBikeToUnderHalfInThreeSecondsWithoutBraking) {
    // Three seconds of full throttle from the grid, then nothing held.
    load(1);
    std::string err;
    ASSERT_TRUE(run.d().hold("ForwardInput", err)) << err;
    steps(150);
    ASSERT_TRUE(run.d().release("ForwardInput", err)) << err;
    const float released = speed();
    float after[3] = {};  // 1, 3 and 5 s after the release
    for (int s = 1, k = 0; s <= 250; ++s) {
        steps(1);
        if (s == 50 || s == 150 || s == 250) after[k++] = speed();
    }
    std::printf("COAST level 1: %.1f units/s at release; %.1f after 1 s, %.1f after 3 s, %.1f after 5 s\n", released,
                after[0], after[1], after[2]);
    RecordProperty("coast_1s", std::to_string(after[0]));
    RecordProperty("coast_3s", std::to_string(after[1]));
    RecordProperty("coast_5s", std::to_string(after[2]));
    EXPECT_GT(released, 9.0f);
    EXPECT_GT(after[0], released * 0.5f) << "letting go is not a brake";
    EXPECT_LT(after[1], released * 0.5f) << "under half within about three seconds";
    EXPECT_LT(after[2], after[1]);
    EXPECT_LT(after[2], released * 0.4f) << "the bike does not roll on to the finish by itself";
}

TEST_F(Coasting, FromTheCapItIsUnderHalfSpeedOnTheFlatInThreeSecondsAndSlowsLessDownhill) {
    // Level 3: the flat run-up behind the grid, and the steep middle of its last descent.
    load(3);
    rollAtTheCapFrom(-30.0f);
    steps(75);
    const float flatHalfway = speed();
    steps(75);
    const float flat = speed(), flatEnd = bike->object().position().x;
    rollAtTheCapFrom(140.0f);
    steps(75);
    const float downhill = speed(), downhillEnd = bike->object().position().x;
    std::printf(
        "COAST from %.0f units/s: flat %.1f after 1.5 s, %.1f after 3 s (at x %.1f); downhill %.1f after 1.5 s "
        "(at x %.1f)\n",
        kCap, flatHalfway, flat, flatEnd, downhill, downhillEnd);
    EXPECT_LT(flat, kCap * 0.5f);
    EXPECT_GT(flat, 2.0f) << "rolling on, not stopped dead";
    EXPECT_LT(flatEnd, 30.0f) << "still on the flat start";
    EXPECT_GT(downhill, flatHalfway + 2.0f) << "a descent keeps the bike rolling faster";
    EXPECT_LT(downhillEnd, 182.0f) << "still on the descent";
}

}  // namespace
