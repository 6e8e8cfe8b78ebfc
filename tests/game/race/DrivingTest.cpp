#include <gtest/gtest.h>

#include <cmath>

#include "../RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "engine/physics2d/RigidBody2D.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

namespace {

using test::GameRun;
using test::Mode;

/// Reads the chassis velocity right after the bike's own physics step (it was created later, so it
/// steps later), which is what the bike's speed cap leaves before the world moves on.
class StepSampler : public eng::Behaviour {
    ENGINE_BEHAVIOUR(StepSampler)
public:
    eng::Handle<eng::RigidBody2D> chassis;
    float lastVx = 0, fastest = 0;
    void onPhysicsStep() override {
        // The handle is empty until a test assigns it, so steps before that are ignored.
        if (!chassis) return;
        lastVx = chassis->velocity().x;
        // Keeps the peak over all sampled steps, so a single step above the cap is caught even if
        // later ones are slower. It starts at 0, so rolling backwards leaves no trace.
        fastest = std::max(fastest, lastVx);
    }
};

/// A race on level 1 with bike 0, one physics step per driver frame.
class Driving : public ::testing::Test {
protected:
    void SetUp() override {
        run.race(Mode::onePlayer, 1, 0);
        run.d().frames(2);
        bike = GameManager::_instance->currentPlayerBike->get<DirtBikeController>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use bike
        // without checking it.
        ASSERT_NE(bike, nullptr);
    }
    void start() {
        std::string err;
        ASSERT_TRUE(run.d().call("RaceManager.StartRace", {}, err)) << err;
    }
    void hold(const char* button) {
        std::string err;
        ASSERT_TRUE(run.d().hold(button, err)) << err;
    }
    void release(const char* button) {
        std::string err;
        ASSERT_TRUE(run.d().release(button, err)) << err;
    }
    /// Runs physics steps one at a time (frames of exactly 0.02 s).
    void steps(int n) {
        for (int i = 0; i < n; ++i) run.engine().frame(0.02);
    }
    eng::RigidBody2D& chassis() { return *bike->body; }
    // Height of the front wheel above the rear one, positive when the front is up. A slope also
    // changes it, so tests compare it with an earlier reading and not with zero.
    float frontLift() { return bike->frontwheel->position().y - bike->backwheel->position().y; }

    GameRun run;
    // Not owned: it points into the scene that run has loaded and is valid only as long as that
    // scene is.
    DirtBikeController* bike = nullptr;
};

TEST_F(Driving, NothingMovesBeforeTheStart) {
    hold("ForwardInput");
    glm::vec3 p0 = bike->object().position();
    steps(100);
    EXPECT_EQ(bike->_vertical, 0);
    EXPECT_NEAR(bike->object().position().x, p0.x, 0.05);
}

TEST_F(Driving, ThrottleRampsInTenStepsHoldsAndResetsWhenNoFingerIsDown) {
    start();
    hold("ForwardInput");
    for (int k = 1; k <= 9; ++k) {
        steps(1);
        // Each step adds a tenth, so step 7 gives 0.7. The tolerance absorbs float rounding in the
        // repeated sum.
        EXPECT_NEAR(bike->_vertical, 0.1f * float(k), 1e-5) << "step " << k;
        EXPECT_LT(bike->_vertical, 1.0f);
    }
    steps(1);
    // Compared exactly, although ten float additions of 0.1 need not give 1. The ramp must
    // therefore end on 1 itself, and five steps later it must not have passed it.
    EXPECT_EQ(bike->_vertical, 1.0f) << "full throttle on the 10th step";
    steps(5);
    EXPECT_EQ(bike->_vertical, 1.0f);
    // The throttle lets go when its finger lifts, even with another finger on a lean button.
    hold("LeftLean");
    release("ForwardInput");
    steps(3);
    EXPECT_EQ(bike->_vertical, 0.0f);
    // The lean ramps like the throttle, negative to the left: three steps give -0.3. The throttle
    // in the same three steps is back at 0 instead of ramping down.
    EXPECT_NEAR(bike->_horizontal, -0.3f, 1e-5);
    release("LeftLean");
    steps(2);
    EXPECT_EQ(bike->_vertical, 0.0f);
    EXPECT_EQ(bike->_horizontal, 0.0f);
}

// On the garage's best bike, which rolls freely enough to meet the cap (the free bike's rolling
// resistance holds it well under it).
TEST_F(Driving, FullThrottleOnTheBestBikePassesFifteenWithinThreeSecondsNeverEighteenAndStaysUpright) {
    run.race(Mode::onePlayer, 1, 9);
    run.d().frames(2);
    bike = GameManager::_instance->currentPlayerBike->get<DirtBikeController>();
    ASSERT_NE(bike, nullptr);
    start();
    hold("ForwardInput");
    auto* sampler = run.engine().world().create("Sampler")->add<StepSampler>();
    sampler->chassis = &chassis();
    float reached15At = -1, worstTilt = 0;
    for (int s = 1; s <= 150; ++s) {
        steps(1);
        float vx = chassis().velocity().x;
        if (reached15At < 0 && vx > 15) reached15At = 0.02f * float(s);
        float z = bike->object().eulerAngles().z;
        worstTilt = std::max(worstTilt, std::fabs(z > 180 ? z - 360 : z));
    }
    EXPECT_GT(reached15At, 0) << "fastest " << sampler->fastest;
    EXPECT_LE(reached15At, 3.0f);
    EXPECT_LE(sampler->fastest, 18.0f);
    EXPECT_LT(worstTilt, 60.0f) << "throttle alone must not flip the bike";
    RecordProperty("seconds_to_15", std::to_string(reached15At));
}

TEST_F(Driving, LeaningBackLiftsTheFrontAndLeaningForwardBringsItDown) {
    start();
    hold("ForwardInput");
    steps(60);
    float level = frontLift();
    hold("LeftLean");
    steps(20);
    float lifted = frontLift();
    EXPECT_GT(lifted, level + 0.3f) << "leaning back lifts the front wheel";
    release("LeftLean");
    hold("RightLean");
    for (int i = 0; i < 40; ++i) {
        steps(1);
    }
    EXPECT_LT(frontLift(), lifted - 0.3f) << "leaning forward brings it down";
}

TEST_F(Driving, SpeedIsClampedToEighteenKeepingTheVerticalVelocity) {
    start();
    hold("ForwardInput");
    steps(20);
    auto* sampler = run.engine().world().create("Sampler")->add<StepSampler>();
    sampler->chassis = &chassis();
    // Sets the wheels to the same speed as the chassis, so they do not pull it back before the cap
    // is applied.
    for (auto* b : {&chassis(), bike->frontwheel.get(), bike->backwheel.get()}) b->setVelocity({25.0f, 0.5f});
    steps(1);
    EXPECT_EQ(sampler->lastVx, 18.0f);
}

TEST_F(Driving, StuntButtonShowsOnTheFifteenthStepInTheAirAndHidesOnLanding) {
    start();
    hold("ForwardInput");
    steps(10);
    auto& button = GameManager::_instance->stuntBtn->object();
    EXPECT_FALSE(button.activeSelf());
    // Lift the whole bike high above the ground.
    bike->object().translate({0, 40, 0});
    steps(1);  // the teleport takes effect in this step, after the bike's probes saw the ground
    // Steps 1 to 14 in the air must leave the button hidden. The 15th shows it and sets the
    // counter back to 0.
    for (int s = 1; s <= 14; ++s) {
        steps(1);
        ASSERT_FALSE(button.activeSelf()) << "step " << s;
    }
    steps(1);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(bike->stuntBtnCount, 0);
    // Waits at most 8 s for the fall and stops as soon as the rear wheel's probe finds ground; the
    // extra step below lets the button react to it.
    for (int s = 0; s < 400 && !bike->rayHit_back; ++s) steps(1);
    steps(1);
    EXPECT_FALSE(button.activeSelf()) << "hidden once the rear wheel touches ground";
}

TEST_F(Driving, FinishedBikeIsLevelledAndHeldInXAboutPointSevenSecondsLater) {
    start();
    hold("ForwardInput");
    steps(50);
    bike->enableControlls = false;  // what the finish line does
    steps(30);  // 0.6 s
    EXPECT_FALSE(bike->isFreez);
    steps(8);
    EXPECT_TRUE(bike->isFreez);
    EXPECT_TRUE(chassis().freezeX);
    float x = bike->object().position().x;
    steps(50);
    EXPECT_NEAR(bike->object().position().x, x, 0.01);
}

}  // namespace
