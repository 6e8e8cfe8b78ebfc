#include "PhysicsScene.h"

using namespace phys_test;

namespace {

class RigTest : public PhysicsScene {};

TEST_F(RigTest, SettlesOnItsSuspensionThenRollsUnderAForwardForce) {
    flatGround(-20, 200, 0.75f);
    Rig r = rig({0, 1.3f});
    const float restGap = r.root->position().y - r.front->position().y;  // 0.7 when unloaded
    steps(150);
    // At rest: wheels on the ground, suspension loaded, nothing moving, the rig still level.
    EXPECT_NEAR(r.front->position().y, 0.45f, 0.02f);
    EXPECT_NEAR(r.rear->position().y, 0.45f, 0.02f);
    const float gap = r.root->position().y - r.front->position().y;
    EXPECT_LT(gap, restGap - 0.01f);
    EXPECT_GT(gap, 0.0f);
    EXPECT_NEAR(r.chassis->velocity().y, 0.0f, 0.02f);
    EXPECT_NEAR(r.chassis->rotation(), 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(r.root->position().z, 3.0f);  // depth is the object's, never the physics'

    r.root->add<Pusher>()->force = {1500.0f, 0.0f};
    steps(100);
    EXPECT_GT(r.root->position().x, 5.0f);
    EXPECT_GT(r.chassis->velocity().x, 3.0f);
    // Rolling toward +x turns the wheels clockwise.
    EXPECT_LT(r.frontBody->angularVelocity(), -100.0f);
    EXPECT_NEAR(r.front->position().x - r.rear->position().x, 1.6f, 0.05f);
}

TEST_F(RigTest, JointsAreFoundInComponentOrderAndConvertFrequency) {
    flatGround(-20, 20);
    Rig r = rig({0, 1.3f});
    steps(1);
    auto joints = r.root->getAll<eng::WheelJoint2D>();
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(joints[0]->connectedBody.get(), r.frontBody);
    EXPECT_EQ(joints[1]->connectedBody.get(), r.rearBody);
    for (auto* j : joints) {
        ASSERT_TRUE(j->isBuilt());
        // k = m ω², with m the reduced mass of chassis and wheel.
        const float m = 150.0f * 20.0f / 170.0f, w = 2.0f * 3.14159265f * 6.0f;
        EXPECT_NEAR(j->stiffness(), m * w * w, m * w * w * 1e-3f);
    }
}

// The spring is set from the frequency and the bodies' masses: a change to either after the joint
// is built reaches Box2D at the next step.
TEST_F(RigTest, TheSpringFollowsItsFrequencyAndTheMassesAfterItIsBuilt) {
    struct Case {
        const char* change;
        float hz, chassisMass, wheelMass;
    };
    const Case cases[] = {
        {"nothing", 6, 150, 20},
        {"frequency", 3, 150, 20},
        {"chassis mass", 6, 300, 20},
        {"wheel mass", 6, 150, 35},
    };
    std::vector<Rig> rigs;
    for (size_t i = 0; i < std::size(cases); ++i) rigs.push_back(rig({float(i) * 10.0f, 1.3f}, cases[i].change));
    steps(3);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Rig& r = rigs[i];
        for (auto* j : r.root->getAll<eng::WheelJoint2D>()) j->frequency = c.hz;
        r.chassis->mass = c.chassisMass;
        r.frontBody->mass = c.wheelMass;
    }
    steps(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.change);
        const auto joints = rigs[i].root->getAll<eng::WheelJoint2D>();
        ASSERT_EQ(joints.size(), 2u);
        ASSERT_TRUE(joints[0]->isBuilt());
        // The first joint holds the front wheel; the rear one keeps its 20.
        const float m = c.chassisMass * c.wheelMass / (c.chassisMass + c.wheelMass), w = 2.0f * 3.14159265f * c.hz;
        EXPECT_NEAR(joints[0]->stiffness(), m * w * w, m * w * w * 1e-3f);
    }
}

TEST_F(RigTest, ACopyOfAWheelFliesLooseWithoutTheJoint) {
    flatGround(-20, 20);
    Rig r = rig({0, 1.3f});
    steps(50);
    auto* copy = world.instantiate(*r.front, r.front->position() + glm::vec3(0, 3, 0), glm::quat(1, 0, 0, 0));
    auto* copyBody = copy->get<eng::RigidBody2D>();
    ASSERT_NE(copyBody, nullptr);
    copyBody->mass = 1.0f;
    copyBody->setVelocity({5.0f, 4.0f});
    steps(40);
    // The copy flew off on its own; the original wheel is still held under the chassis.
    EXPECT_GT(copy->position().x - r.root->position().x, 2.5f);
    EXPECT_NEAR(r.front->position().x - r.root->position().x, 0.8f, 0.05f);
    EXPECT_NEAR(copyBody->simulatedMass(), 1.0f, 1e-5f);
    EXPECT_TRUE(copy->get<eng::CircleCollider2D>()->isSimulated());
}

TEST_F(RigTest, AJointOnACopiedWheelIsDroppedUnlessTheCopyAsks) {
    flatGround(-20, 20);
    // Here the joint sits on the wheel, connected to a chassis outside the copied tree.
    auto* chassis = world.create("Chassis");
    chassis->setLocalPosition({0, 3, 0});
    chassis->add<eng::RigidBody2D>()->bodyType = eng::BodyType2D::Static;
    auto* w = wheel("Wheel", {0, 2}, 0.45f);
    w->get<eng::RigidBody2D>()->freezeRotation = true;  // the joint's axis turns with its own body
    auto* j = w->add<eng::WheelJoint2D>();
    j->connectedBody = chassis->get<eng::RigidBody2D>();
    j->frequency = 0;
    j->suspensionAngle = 0;  // horizontal axis: gravity cannot pull it away from the chassis line
    steps(5);
    ASSERT_TRUE(j->isBuilt());

    struct Case {
        bool keepOnCopy;
        bool falls;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        j->keepOnCopy = c.keepOnCopy;
        auto* copy = world.instantiate(*w, glm::vec3(4, 2, 0), glm::quat(1, 0, 0, 0));
        steps(30);
        auto joints = copy->getAll<eng::WheelJoint2D>();
        EXPECT_EQ(joints.size(), c.falls ? 0u : 1u) << "keepOnCopy " << c.keepOnCopy;
        EXPECT_EQ(copy->position().y < 1.5f, c.falls) << "keepOnCopy " << c.keepOnCopy;
        world.destroy(copy);
        steps(1);
    }
}

TEST_F(RigTest, ACopyOfTheWholeRigKeepsItsJoints) {
    flatGround(-20, 40);
    Rig r = rig({0, 1.3f});
    steps(5);
    auto* copy = world.instantiate(*r.root, glm::vec3(10, 1.3f, 0), glm::quat(1, 0, 0, 0));
    steps(150);
    auto joints = copy->getAll<eng::WheelJoint2D>();
    ASSERT_EQ(joints.size(), 2u);
    for (auto* j : joints) {
        EXPECT_TRUE(j->isBuilt());
        EXPECT_TRUE(copy->isAncestorOf(&j->connectedBody->object()));
    }
    auto* front = copy->childNamed("FrontWheel");
    EXPECT_NEAR(front->position().x - copy->position().x, 0.8f, 0.05f);
    EXPECT_NEAR(front->position().y, 0.45f, 0.02f);
}

}  // namespace
