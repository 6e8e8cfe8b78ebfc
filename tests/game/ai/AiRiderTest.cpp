/*
 * Checks how the computer rider drives, by stepping races on level 1 at 0.02 s a frame and reading
 * the rider's state afterwards. The fixture loads a race and lets the bikes settle but leaves it
 * unstarted, so a test can place a wall, lift the bike or mark it crashed before start() sets the
 * skill and begins the race. Tests that compare several skills or heights build a separate game
 * for each case, so no throttle, timer or position carries over. Durations are counted in steps,
 * 50 to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "bike/StuntsHandler.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "race/RaceManager.h"

using test::Mode;

namespace {

using D = DirtBikeController::Difficulty;

/// A two-racer race on level 1 whose computer rider the test sets up; one physics step per frame.
class AiRider : public ::testing::Test {
protected:
    // The rider is looked up only after three frames, because the grid is filled by a timed call
    // that follows the scene's first frame.
    void SetUp() override {
        run.race(Mode::twoPlayers, 1, 0);
        run.d().frames(3);
        auto* race = RaceManager::_instance.get();
        ASSERT_FALSE(race->currentAiBikes.empty());
        rider = race->currentAiBikes[0]->get<DirtBikeController>();
        ASSERT_NE(rider, nullptr);
        steps(30);  // the rigs settle on their suspension
    }
    // The skill is set before the race begins, because the throttle already rises by the skill's
    // own step on the first racing step.
    void start(D d) {
        rider->difficulty = d;
        RaceManager::_instance->StartRace();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) run.engine().frame(0.02);
    }
    eng::RigidBody2D& chassis() { return *rider->body; }
    /// A static block of ground (its top at `top`) from x0 to x1.
    void block(float x0, float x1, float bottom, float top) {
        auto* o = run.engine().world().create("FixtureBlock");
        o->setPosition({(x0 + x1) / 2, (bottom + top) / 2, 0});
        o->add<eng::BoxCollider2D>()->size = {x1 - x0, top - bottom};
    }

    // Owns the game that `rider` points into, so that pointer is good only while this race scene
    // stays loaded.
    test::GameRun run;
    DirtBikeController* rider = nullptr;
};

TEST_F(AiRider, ThrottleRampsToTheSkillsCeiling) {
    struct Case {
        D skill;
        float step, ceiling;
        int fullAt;  // the first racing step at the ceiling
    };
    // The throttle grows by `step` and is cut off exactly at `ceiling`. For easy, 66 * 0.015 =
    // 0.99 is still below 1.0, and the 67th step would give 1.005 and is held at 1.0. Hard meets
    // its ceiling without a cut: 12 * 0.125 = 1.5.
    for (Case c : {Case{D::easy, 0.015f, 1.0f, 67}, Case{D::medium, 0.065f, 1.25f, 20}, Case{D::hard, 0.125f, 1.5f, 12},
                   Case{D::extrahard, 0.35f, 1.7f, 5}}) {
        SCOPED_TRACE(int(c.skill));
        test::GameRun fresh;
        fresh.race(Mode::twoPlayers, 1, 0);
        fresh.d().frames(3);
        auto* bike = RaceManager::_instance->currentAiBikes[0]->get<DirtBikeController>();
        bike->difficulty = c.skill;
        RaceManager::_instance->StartRace();
        fresh.engine().frame(0.02);
        EXPECT_NEAR(bike->_vertical, c.step, 1e-6) << "after the first racing step";
        // One racing step has already run, so this stops after step fullAt - 1; for extrahard that
        // is step 4, at 4 * 0.35 = 1.4.
        for (int s = 2; s < c.fullAt; ++s) fresh.engine().frame(0.02);
        EXPECT_LT(bike->_vertical, c.ceiling) << "one step before the ceiling";
        fresh.engine().frame(0.02);
        EXPECT_EQ(bike->_vertical, c.ceiling) << "at step " << c.fullAt;
        for (int s = 0; s < 20; ++s) fresh.engine().frame(0.02);
        EXPECT_EQ(bike->_vertical, c.ceiling) << "and it stays there";
    }
}

TEST_F(AiRider, StalledAgainstAWallItReversesAfterThreeSlowSecondsForThreeTenths) {
    const float x = rider->frontwheel->position().x + 0.6f;
    block(x, x + 2, 0, 6);
    start(D::medium);
    int step = 0;
    // Negative throttle marks the back-off. The cap of 400 steps is 8 s, well past the 3 s of slow
    // time, so a rider that never reverses fails the assertion below instead of hanging the test.
    while (rider->_vertical >= 0 && step < 400) {
        steps(1);
        ++step;
    }
    ASSERT_LT(rider->_vertical, 0) << "the rider never backed off";
    EXPECT_GE(rider->aiStruckedCount, 3.0f - 1e-4f);
    EXPECT_LT(rider->aiStruckedCount, 3.0f + 0.02f) << "it backs off on the step the slow time reaches 3 s";
    EXPECT_LT(rider->object().position().x, x) << "the wall held it";
    float slowest = 0;
    // The back-off lasts 0.3 s, or 15 steps. The loop above ended on the first of them, so 14 more
    // must still be in reverse, and the two steps after that lead past the release, where the
    // stuck count has started again from zero.
    for (int k = 1; k <= 14; ++k) {
        steps(1);
        EXPECT_LT(rider->_vertical, 0) << k << " steps into the back-off";
        slowest = std::min(slowest, chassis().velocity().x);
    }
    EXPECT_LT(slowest, -0.5f) << "the bike rolls backward";
    steps(2);
    EXPECT_LT(rider->aiStruckedCount, 0.05f) << "released 0.3 s after the back-off began";
    const float before = rider->_vertical;
    steps(1);
    EXPECT_NEAR(rider->_vertical, before + 0.065f, 1e-5) << "the throttle ramps up again";
}

// The rider after one step in the air; `tilt` is in signed degrees, positive with the nose up.
struct AirStep {
    float angularVelocity, tilt;
};

/// Drives a hard rider off a plateau 60 units above the level's floor (a small fixture: nothing ahead
/// at its height), tilts it 30 degrees nose up once it is clear of the edge, and records 15 steps.
/// With `withoutSkill` the rider's skill is switched to one that has no air torques at that moment.
std::vector<AirStep> offThePlateau(bool withoutSkill) {
    // Each call plays its own game from the same default seed, so two calls differ only in the
    // skill switch and can be compared step by step.
    test::GameRun run;
    run.race(Mode::twoPlayers, 1, 0);
    run.d().frames(3);
    auto* rider = RaceManager::_instance->currentAiBikes[0]->get<DirtBikeController>();
    rider->object().translate({0, 60, 0});
    const float edge = rider->frontwheel->position().x + 6;
    auto* plateau = run.engine().world().create("Plateau");
    // Spans x from -20 to `edge` and y from 45 to 60, which puts its top at the height the bike
    // was lifted by.
    plateau->setPosition({(edge - 20) / 2, 52.5f, 0});
    plateau->add<eng::BoxCollider2D>()->size = {edge + 20, 15};
    for (int i = 0; i < 20; ++i) run.engine().frame(0.02);
    rider->difficulty = DirtBikeController::Difficulty::hard;
    RaceManager::_instance->StartRace();
    auto pivot = [&] {
        glm::vec3 p = rider->rayCastPivote->position();
        return glm::vec2(p.x, p.y);
    };
    // Both conditions are needed: a hop on the plateau also loses the ground, but only past the
    // edge is there a deep drop below. The guard gives up after 6 s.
    for (int guard = 0; (rider->rayHit_back || pivot().x < edge + 2) && guard < 300; ++guard) run.engine().frame(0.02);
    auto* physics = eng::Physics2D::current();
    EXPECT_FALSE(rider->rayHit_back);
    EXPECT_FALSE(physics->raycast(pivot(), {0, -1}, 40)) << "the ground is more than 40 units below";
    // Switched only now, so that both runs reach this point with identical driving.
    if (withoutSkill) rider->difficulty = DirtBikeController::Difficulty(7);
    rider->object().setEulerAngles({0, 0, 30});
    rider->body->setAngularVelocity(0);
    std::vector<AirStep> out;
    for (int k = 0; k < 15; ++k) {
        run.engine().frame(0.02);
        EXPECT_FALSE(physics->raycast(pivot(), {0, -1}, 40)) << "still high above the floor at step " << k;
        float z = rider->object().eulerAngles().z;
        // Euler angles come back from 0 to 360, so a nose-down 350 is recorded as -10 and can be
        // compared with the starting 30.
        out.push_back({rider->body->angularVelocity(), z > 180 ? z - 360 : z});
    }
    return out;
}

TEST(AiRiderInTheAir, OverADeepDropNoTorqueAndItTurnsTowardLevel) {
    // The suspension swings the chassis a little when it is tilted; a rider whose skill has no
    // torques at all moves exactly the same, so the skill added none.
    const auto skilled = offThePlateau(false);
    const auto bare = offThePlateau(true);
    ASSERT_EQ(skilled.size(), bare.size());
    float last = 30;
    for (size_t k = 0; k < skilled.size(); ++k) {
        EXPECT_FLOAT_EQ(skilled[k].angularVelocity, bare[k].angularVelocity) << "no torque at step " << k;
        EXPECT_LT(skilled[k].tilt, last) << "turning toward level at step " << k;
        EXPECT_GT(skilled[k].tilt, 0);
        last = skilled[k].tilt;
    }
    EXPECT_LT(last, 30 * 0.8f);
}

// Counterpart of the plateau test: the same skill, tilt and zeroed spin, but lifted only 12 units.
// One step must already give a spin above 5, in either direction.
TEST_F(AiRider, NearTheGroundTheSameTiltGetsTorque) {
    rider->object().translate({0, 12, 0});
    steps(1);
    start(D::hard);
    steps(2);
    ASSERT_FALSE(rider->rayHit_back);
    rider->object().setEulerAngles({0, 0, 30});
    chassis().setAngularVelocity(0);
    steps(1);
    EXPECT_GT(std::fabs(chassis().angularVelocity()), 5.0f);
}

TEST_F(AiRider, OneStuntPerJumpHigherThanTenAndNoWreckOnLanding) {
    struct Case {
        float lift;
        int stunts;
    };
    for (Case c : {Case{5, 0}, Case{25, 1}}) {
        SCOPED_TRACE(c.lift);
        test::GameRun fresh;
        fresh.race(Mode::twoPlayers, 1, 0);
        fresh.d().frames(3);
        auto* bike = RaceManager::_instance->currentAiBikes[0]->get<DirtBikeController>();
        bike->difficulty = D::medium;
        RaceManager::_instance->StartRace();
        for (int s = 0; s < 100; ++s) fresh.engine().frame(0.02);
        bike->object().translate({0, c.lift, 0});
        int stunts = 0;
        bool played = bike->aiStunts;
        int groundSteps = 0;
        for (int s = 0; s < 300 && groundSteps < 50; ++s) {
            fresh.engine().frame(0.02);
            // Counts changes from false to true, so a flag that stays set for many steps is one
            // stunt.
            stunts += bike->aiStunts && !played;
            played = bike->aiStunts;
            // A step without ground resets the count, so reaching 50 means one unbroken second on
            // the ground; a bounce after landing starts it again.
            groundSteps = bike->rayHit_back ? groundSteps + 1 : 0;
        }
        EXPECT_EQ(stunts, c.stunts);
        EXPECT_EQ(groundSteps, 50) << "landed and drove on";
        EXPECT_FALSE(bike->stuntController->isdoingStunt);
        EXPECT_FALSE(bike->isDestroy);
        EXPECT_TRUE(bike->enableControlls);
        EXPECT_GT(bike->body->velocity().x, 3.0f);
    }
}

TEST_F(AiRider, ACrashedRiderDoesNotDrive) {
    rider->aiCrashed = true;
    start(D::extrahard);
    const float x0 = rider->object().position().x;
    // An undamaged extrahard rider is at full throttle by its fifth step, so zero after 100 steps
    // shows that the crash flag holds it back.
    steps(100);
    EXPECT_EQ(rider->_vertical, 0);
    EXPECT_NEAR(rider->object().position().x, x0, 0.05f);
}

}  // namespace
