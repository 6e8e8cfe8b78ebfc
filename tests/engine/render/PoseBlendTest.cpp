// Drawing between physics steps: bodies and tracked objects are drawn at the pose blended between
// the start and end of their latest step, everything below them moves with them, game code's moves
// are drawn at once, and the simulation itself never sees any of it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/PoseBlend.h"
#include "engine/render/TransformCache.h"

using namespace eng;

namespace {

// Posed by game code once a physics step, as a replayed ghost is.
struct Stepper : Behaviour {
    ENGINE_BEHAVIOUR(Stepper)
public:
    void onPhysicsStep() override { object().setPosition(object().position() + glm::vec3(0.2f, 0, 0)); }
};

class Blend : public ::testing::Test {
protected:
    Engine engine;
    Physics2D& physics = Physics2D::install(engine);
    PoseBlend& blend = PoseBlend::install(engine);
    World& world = engine.world();

    /// A box gliding right at `speed` units a second with no gravity, and a visual child above it.
    SceneObject* glider(float speed) {
        auto* o = world.create("Glider");
        auto* b = o->add<RigidBody2D>();
        b->gravityScale = 0;
        b->setVelocity({speed, 0});
        o->add<BoxCollider2D>()->size = {1, 1};
        world.create("Rider", o)->setLocalPosition({0, 1, 0});
        return o;
    }
};

TEST_F(Blend, EachFrameMovesTheSameDrawnStepAtSixtyAndAHundredFortyFourFrames) {
    for (double hz : {60.0, 144.0}) {
        SCOPED_TRACE(testing::Message() << hz << " frames a second");
        auto* o = glider(15.0f);
        for (int i = 0; i < 20; ++i) engine.frame(1.0 / hz);
        std::vector<float> drawn, simulated;
        for (int i = 0; i < 60; ++i) {
            engine.frame(1.0 / hz);
            drawn.push_back(PoseBlend::drawnPosition(*o->child(0)).x);
            simulated.push_back(o->child(0)->position().x);
        }
        int repeats = 0;
        for (size_t i = 1; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i] - drawn[i - 1], 15.0 / hz, 15.0 / hz * 0.01) << "frame " << i;
            repeats += simulated[i] == simulated[i - 1];
        }
        // The simulation alone stands still in some frames: at 60 one in six, at 144 most.
        EXPECT_GT(repeats, 0);
        // One step behind the simulation, never ahead of it.
        EXPECT_LE(drawn.back(), simulated.back());
        EXPECT_GE(drawn.back(), simulated.back() - 15.0f * 0.02f - 1e-4f);
        world.destroyImmediate(o);
    }
}

TEST_F(Blend, RendererMatricesCarryChildrenAndTurnsWithTheBlendedBody) {
    auto* o = glider(10.0f);
    auto* b = o->get<RigidBody2D>();
    b->setAngularVelocity(90.0f);
    for (int i = 0; i < 7; ++i) engine.frame(1.0 / 60.0);
    ASSERT_GT(engine.time().stepFraction(), 0.0);
    blend.prepare();
    TransformCache cache;
    cache.clear(&blend);
    SceneObject* rider = o->child(0);
    const glm::vec3 drawnRider(cache.world(*rider)[3]);
    const glm::vec3 drawnBody(cache.world(*o)[3]);
    const glm::vec3 expect = PoseBlend::drawnPosition(*rider);
    EXPECT_NEAR(drawnRider.x, expect.x, 1e-4);
    EXPECT_NEAR(drawnRider.y, expect.y, 1e-4);
    // The rider keeps its place on the turned body: one unit from the body's drawn centre.
    EXPECT_NEAR(glm::length(drawnRider - drawnBody), 1.0f, 1e-4);
    EXPECT_LT(drawnBody.x, o->position().x);
    // Without a blend the same cache draws the simulated pose.
    cache.clear();
    EXPECT_EQ(glm::vec3(cache.world(*rider)[3]), rider->position());
}

TEST_F(Blend, AnObjectMovedByGameCodeIsDrawnWhereItIsNeverSweptAcross) {
    auto* o = glider(10.0f);
    for (int i = 0; i < 7; ++i) engine.frame(1.0 / 60.0);
    ASSERT_NE(PoseBlend::drawnPosition(*o), o->position());
    o->setPosition({-50, 3, 0});  // a respawn between two steps
    EXPECT_EQ(PoseBlend::drawnPosition(*o), o->position());
    // The step that follows starts from the new place: the blend never reaches back to the old one.
    for (int i = 0; i < 3; ++i) {
        engine.frame(1.0 / 60.0);
        EXPECT_LT(PoseBlend::drawnPosition(*o).x, -49.0f);
    }
    // Shown again after a while hidden, it is drawn where it is, too.
    o->setActive(false);
    engine.frame(1.0 / 60.0);
    o->setPosition({20, 3, 0});
    o->setActive(true);
    EXPECT_EQ(PoseBlend::drawnPosition(*o), o->position());
}

TEST_F(Blend, TrackedObjectsWithoutABodyBlendBetweenThePosesOfTheirSteps) {
    auto* o = world.create("Ghost");
    o->add<Stepper>();
    auto* untracked = world.create("Plain");
    untracked->add<Stepper>();
    blend.track(*o);
    std::vector<float> drawn;
    for (int i = 0; i < 30; ++i) {
        engine.frame(1.0 / 60.0);
        drawn.push_back(PoseBlend::drawnPosition(*o).x);
        EXPECT_EQ(PoseBlend::drawnPosition(*untracked), untracked->position());
    }
    // From its second noted step on (the first has nothing to blend from).
    for (size_t i = 3; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.2f * 50.0f / 60.0f, 1e-3);
}

TEST(BlendedDrawing, LeavesTheSimulationAsItIsWhateverIsDrawnOrAsked) {
    // Two runs stepped alike, one asked for drawn poses every frame: the same bits.
    auto run = [](bool look) {
        Engine engine;
        Physics2D::install(engine);
        PoseBlend& blend = PoseBlend::install(engine);
        auto* o = engine.world().create("Box");
        auto* b = o->add<RigidBody2D>();
        b->setVelocity({7, 0});
        b->setAngularVelocity(40.0f);
        o->add<BoxCollider2D>()->size = {1, 1};
        engine.world().create("Rider", o)->setLocalPosition({0, 1, 0});
        for (int i = 0; i < 90; ++i) {
            engine.frame(1.0 / 144.0);
            if (look) {
                blend.prepare();
                (void)PoseBlend::drawnPosition(*o->child(0));
            }
        }
        return std::pair(o->position(), o->rotation());
    };
    const auto plain = run(false);
    const auto looked = run(true);
    EXPECT_EQ(plain.first, looked.first);
    EXPECT_EQ(plain.second, looked.second);
}

}  // namespace
