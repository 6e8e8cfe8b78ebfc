// Values Box2D would assert on (and so end the process) are refused at the physics layer: the body keeps
// its last good state, the object goes back to it, and the run logs one line.
#include <cmath>
#include <limits>

#include "PhysicsScene.h"

using namespace phys_test;

namespace {

class NonFinite : public PhysicsScene {};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool finite(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

eng::SceneObject* ball(eng::World& w, const std::string& name, glm::vec3 at) {
    auto* o = w.create(name);
    o->setLocalPosition(at);
    o->add<eng::RigidBody2D>();
    o->add<eng::CircleCollider2D>()->radius = 0.5f;
    return o;
}

TEST_F(NonFinite, AMovedPoseThatIsNotFiniteOrFarOffIsRefused) {
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 angles;
    };
    // 1e30 is a finite number, so a test for NaN and infinity alone would let the far-off case
    // through. In the rotation case the position is good and just the angle is bad.
    const Case cases[] = {
        {"nan position", {kNaN, kNaN, kNaN}, {0, 0, 0}},
        {"inf position", {kInf, 1, 0}, {0, 0, 0}},
        {"far-off position", {1e30f, 0, 0}, {0, 0, 0}},
        {"nan rotation", {0, 5, 0}, {0, 0, kNaN}},
    };
    for (const auto& c : cases) {
        auto* o = ball(world, "Ball", {2, 5, 0});
        steps(5);
        // The last good state, taken before the bad pose is set. The ball is falling, so later
        // checks compare x closely and y just for having dropped.
        const glm::vec2 before = o->get<eng::RigidBody2D>()->position();
        o->setPosition(c.position);
        o->setEulerAngles(c.angles);
        steps(1);  // would assert inside Box2D
        auto* b = o->get<eng::RigidBody2D>();
        EXPECT_TRUE(finite(b->position())) << c.what;
        // In the rotation case x must stay near 2 rather than go to the 0 that was asked for: one
        // bad part refuses the whole pose.
        EXPECT_NEAR(b->position().x, before.x, 0.1f) << c.what;
        EXPECT_TRUE(std::isfinite(o->position().x) && std::isfinite(o->position().y))
            << c.what << ": the object is back";
        steps(20);
        EXPECT_LT(b->position().y, before.y) << c.what << ": it goes on falling";
        // Removed and stepped once, so that the next case starts without this ball.
        world.destroy(o);
        steps(1);
    }
}

TEST_F(NonFinite, VelocitiesForcesAndTorquesThatAreNotFiniteAreRefused) {
    auto* o = ball(world, "Ball", {0, 5, 0});
    auto* b = o->get<eng::RigidBody2D>();
    // Without gravity, and with nothing to touch, the velocity of 1 set below can change only if a
    // bad value gets through.
    b->gravityScale = 0;
    b->setVelocity({1, 0});
    steps(1);
    b->setVelocity({kNaN, 0});
    b->setAngularVelocity(kInf);
    b->addForce({kInf, 0});
    // Here the force is finite and the point is not, so both arguments have to be checked.
    b->addForceAtPosition({1, 0}, {kNaN, 0});
    b->addTorque(kNaN);
    steps(3);
    EXPECT_NEAR(b->velocity().x, 1.0f, 1e-4f);
    EXPECT_EQ(b->angularVelocity(), 0.0f);
    EXPECT_TRUE(finite(b->position()));
}

TEST_F(NonFinite, ABodyMadeOnANonFinitePoseStartsAtTheOrigin) {
    auto* o = world.create("Piece");
    o->setLocalPosition({kNaN, kNaN, 0});
    o->add<eng::RigidBody2D>();  // would assert inside Box2D's body creation
    o->add<eng::CircleCollider2D>()->radius = 0.5f;
    auto* huge = ball(world, "Huge", {0, 3, 0});
    // The scaled radius would be 0.5 * 1e30 = 5e29. Nothing is asserted about this ball; the steps
    // just have to complete with it in the scene.
    huge->setLocalScale({1e30f, 1e30f, 1e30f});  // its circle would overflow the broad phase
    steps(5);
    auto* b = o->get<eng::RigidBody2D>();
    EXPECT_TRUE(finite(b->position()));
    // Only x is compared with the origin, because the body falls from there during the five steps.
    EXPECT_NEAR(b->position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(o->position().x));
}

}  // namespace
