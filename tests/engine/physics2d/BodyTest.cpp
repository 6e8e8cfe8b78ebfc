/*
 * Checks how scene objects and their simulated 2D bodies stay in step. Most tests place an object
 * with a body and a collider, run fixed steps of 0.02 s and compare the object's pose or the
 * body's state with worked-out numbers. Data goes both ways: the simulation writes poses to
 * objects, and moves made by game code have to reach the bodies at the next step. Others cover
 * freezing, mass, forces, changes of shape, and bodies that come and go at run time or with a
 * scene.
 */
#include <cmath>
#include <functional>
#include <string>

#include "PhysicsScene.h"

using namespace phys_test;

namespace {

class Body : public PhysicsScene {};

// The object is placed before its body and collider are added, so the body starts there and needs
// no teleport. The body type is left at its default, which falls under gravity.
eng::SceneObject* box(eng::World& w, const std::string& name, glm::vec3 at, glm::vec2 size = {1, 1}) {
    auto* o = w.create(name);
    o->setLocalPosition(at);
    o->add<eng::RigidBody2D>();
    o->add<eng::BoxCollider2D>()->size = size;
    return o;
}

TEST_F(Body, FallsUnderGravityAndWritesItsPoseKeepingDepth) {
    auto* b = box(world, "Box", {1, 10, 7});
    steps(50);  // 1 s
    // Stepping falls a little further than the formula. If each step updates the speed first, 50
    // steps give 9.81 * 0.02 * 0.02 * 1275 = 5.00 against 4.905, and the tolerance covers that
    // gap.
    EXPECT_NEAR(b->position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(b->get<eng::RigidBody2D>()->velocity().y, -9.81f, 0.01f);
    EXPECT_FLOAT_EQ(b->position().x, 1.0f);
    // The simulation is flat, so the object's z has to be carried over untouched.
    EXPECT_FLOAT_EQ(b->position().z, 7.0f);
}

TEST_F(Body, FreezeHoldsEachAxisExactly) {
    struct Case {
        bool x, y;
    };
    // Each case builds its own ground, ramp and box and destroys them at the end, so nothing from
    // one case can touch the next.
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        flatGround(-10, 10);
        auto* ramp = world.create("Ramp");  // a slope that pushes sideways
        ramp->setLocalEulerAngles({0, 0, 30});
        ramp->setLocalPosition({0, 3, 0});
        ramp->add<eng::BoxCollider2D>()->size = {6, 0.5f};
        auto* o = box(world, "Box", {0.3f, 6, 0});
        auto* b = o->get<eng::RigidBody2D>();
        b->freezeX = c.x;
        b->freezeY = c.y;
        // Unhindered, this would carry the box 2 * 100 * 0.02 = 4 units to the right, so a freeze
        // on x has real motion to stop.
        b->setVelocity({2.0f, 0.0f});
        steps(100);
        SCOPED_TRACE(testing::Message() << "freeze x " << c.x << ", y " << c.y);
        if (c.x) {
            EXPECT_FLOAT_EQ(o->position().x, 0.3f);
        } else {
            EXPECT_GT(o->position().x, 1.0f);  // still slides
        }
        if (c.y) {
            // Compared as equal floats, not within a tolerance: a frozen axis may not drift at all
            // under gravity or contact.
            EXPECT_FLOAT_EQ(o->position().y, 6.0f);
        } else {
            EXPECT_LT(o->position().y, 5.0f);  // still falls
        }
        world.destroyImmediate(o);
        world.destroyImmediate(ramp);
        world.destroyImmediate(world.find("Ground"));
    }
}

TEST_F(Body, FreezingXAfterAFallHoldsTheNewPlaceAndReleasing) {
    flatGround(-10, 10);
    auto* o = box(world, "Box", {0, 3, 0});
    auto* b = o->get<eng::RigidBody2D>();
    b->setVelocity({3, 0});
    steps(10);
    // Set while the box is moving, so it has to be held where it is now and not at the x = 0 where
    // it was created.
    b->setConstraints(eng::RigidBody2D::kFreezeX);
    steps(1);
    // Read after one step with the freeze on, so this is the held place that the later push must
    // not change.
    const float x = o->position().x;
    b->setVelocity({5, 0});
    steps(30);
    EXPECT_FLOAT_EQ(o->position().x, x);
    b->setConstraints(0);
    b->setVelocity({5, 0});
    steps(10);
    // At 5 units per second, ten steps cover up to 1 unit; asking for half of that leaves room for
    // friction with the ground.
    EXPECT_GT(o->position().x, x + 0.5f);
}

TEST_F(Body, MovingOrTurningTheObjectTeleportsAndKeepsVelocity) {
    auto* o = box(world, "Box", {0, 50, 0});
    auto* b = o->get<eng::RigidBody2D>();
    // Without gravity or angular damping, the speeds set here should still be the same after the
    // teleport.
    b->gravityScale = 0;
    b->angularDamping = 0;
    b->setVelocity({4, 1});
    b->setAngularVelocity(90);
    steps(10);
    o->setPosition({100, 3, 0});
    // The box has turned 90 * 10 * 0.02 = 18 degrees by now. Levelling it makes the rotation after
    // the next step that one step's 1.8 degrees.
    o->setEulerAngles({0, 0, 0});  // level again
    steps(1);
    EXPECT_NEAR(b->velocity().x, 4.0f, 1e-4f);
    EXPECT_NEAR(b->velocity().y, 1.0f, 1e-4f);
    EXPECT_NEAR(b->angularVelocity(), 90.0f, 1e-2f);
    EXPECT_NEAR(o->position().x, 100.0f + 4 * 0.02f, 1e-4f);
    EXPECT_NEAR(b->rotation(), 90.0f * 0.02f, 1e-3f);
}

TEST_F(Body, ABodyUnderAMovedParentFollowsIt) {
    auto* parent = world.create("Parent");
    auto* o = box(world, "Child", {2, 0, 0});
    o->setParent(parent);
    auto* b = o->get<eng::RigidBody2D>();
    b->bodyType = eng::BodyType2D::Kinematic;
    steps(2);
    parent->setPosition({10, 5, 0});
    parent->setEulerAngles({0, 0, 90});
    steps(1);
    // The child sits 2 units along the parent's x axis. A quarter turn makes that (0, 2), and with
    // the parent at (10, 5) the child ends at (10, 7).
    EXPECT_NEAR(b->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b->position().y, 7.0f, 1e-4f);
    EXPECT_NEAR(b->rotation(), 90.0f, 1e-3f);
}

// Poses are written parents first. A body moved under another one while both fall must end each
// step where its simulation is, not carried on by its new parent's later write.
TEST_F(Body, ABodyMovedUnderAnotherIsWrittenAfterIt) {
    auto* child = box(world, "Child", {5, 10, 0});  // listed first
    auto* parent = box(world, "Parent", {0, 10, 0});
    // Ten steps build up some speed: one more step then falls about 0.04 units, far above the
    // tolerance, so being carried along by the parent's write would show.
    steps(10);
    child->setParent(parent);
    for (int i = 0; i < 5; ++i) {
        steps(1);
        const glm::vec2 simulated = child->get<eng::RigidBody2D>()->position();
        EXPECT_NEAR(child->position().x, simulated.x, 1e-4f) << "step " << i;
        EXPECT_NEAR(child->position().y, simulated.y, 1e-4f) << "step " << i;
    }
}

// Objects nobody moved are not read again; every way game code can move one must still reach its
// body (a kinematic body, or the static body of a collider without one) at the next step.
TEST_F(Body, EveryWayOfMovingAnObjectReachesItsBody) {
    struct Case {
        const char* move;
        std::function<void(eng::SceneObject& o, eng::SceneObject& holder, eng::SceneObject& other)> apply;
        glm::vec2 at;  // where the object then sits
    };
    // The object starts at (2, 0) in a holder at the origin. Raising the holder by 4 gives (2, 4),
    // and a quarter turn gives (0, 2). Under the other holder at (-10, 0) the local (2, 0) is
    // kept, which gives (-8, 0).
    const Case cases[] = {
        {"nothing", [](eng::SceneObject&, eng::SceneObject&, eng::SceneObject&) {}, {2, 0}},
        {"the object moved",
         [](eng::SceneObject& o, eng::SceneObject&, eng::SceneObject&) {
             o.setPosition({7, 1, 0});
         },
         {7, 1}},
        {"the holder moved",
         [](eng::SceneObject&, eng::SceneObject& holder, eng::SceneObject&) {
             holder.setLocalPosition({0, 4, 0});
         },
         {2, 4}},
        {"the holder turned",
         [](eng::SceneObject&, eng::SceneObject& holder, eng::SceneObject&) {
             holder.setLocalEulerAngles({0, 0, 90});
         },
         {0, 2}},
        {"moved under another holder without keeping the pose",
         [](eng::SceneObject& o, eng::SceneObject&, eng::SceneObject& other) { o.setParent(&other, false); },
         {-8, 0}},
    };
    for (bool kinematic : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kinematic ? "kinematic body: " : "static collider: ") + c.move);
            auto* holder = world.create("Holder");
            auto* other = world.create("Other");
            other->setLocalPosition({-10, 0, 0});
            auto* o = world.create("Object", holder);
            o->setLocalPosition({2, 0, 0});
            o->add<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
            if (kinematic) o->add<eng::RigidBody2D>()->bodyType = eng::BodyType2D::Kinematic;
            // Lets the new object be read in and come to rest, so that the move made next is the
            // sole reason to read its pose again.
            steps(3);
            c.apply(*o, *holder, *other);
            steps(1);
            EXPECT_TRUE(o->get<eng::BoxCollider2D>()->overlapPoint(c.at)) << "the shape is where the object is";
            // The box reaches 0.25 from its centre, so a point 0.5 away on both axes has to be
            // outside. This catches a shape that is too large or out of place.
            EXPECT_FALSE(o->get<eng::BoxCollider2D>()->overlapPoint(c.at + glm::vec2(0.5f, 0.5f)));
            // The object ends up under one holder or the other depending on the case, so both are
            // destroyed.
            world.destroy(holder);
            world.destroy(other);
            steps(1);
        }
    }
}

TEST_F(Body, AngularVelocityIsDegreesPerSecondAndRotationFollows) {
    auto* o = box(world, "Box", {0, 0, 0});
    auto* b = o->get<eng::RigidBody2D>();
    b->gravityScale = 0;
    b->angularDamping = 0;
    b->setAngularVelocity(45);
    steps(50);
    // Fifty steps are one second, so 45 degrees per second must give 45 degrees, both on the body
    // and on the object.
    EXPECT_NEAR(b->rotation(), 45.0f, 0.05f);
    EXPECT_NEAR(o->eulerAngles().z, 45.0f, 0.05f);
}

TEST_F(Body, InactiveObjectsLeaveTheSimulationAndComeBack) {
    auto* o = box(world, "Box", {0, 10, 0});
    auto* b = o->get<eng::RigidBody2D>();
    steps(10);
    const float y = o->position().y;
    o->setActive(false);
    // The body leaves at once, without waiting for a step, and comes back just as directly when
    // the object is activated again.
    EXPECT_FALSE(b->isSimulated());
    steps(20);
    EXPECT_FLOAT_EQ(o->position().y, y);
    // There is no ground in this test, so the box is the one thing this ray could hit on its way
    // from y = 20 to y = -10.
    EXPECT_FALSE(physics.raycast({0, 20}, {0, -1}, 30));
    o->setPosition({5, 10, 0});  // moved while away
    o->setActive(true);
    EXPECT_TRUE(b->isSimulated());
    steps(1);
    EXPECT_NEAR(o->position().x, 5.0f, 1e-5f);
    EXPECT_TRUE(physics.raycast({5, 20}, {0, -1}, 30));
}

TEST_F(Body, AddingAndRemovingABodyAtRunTime) {
    flatGround(-10, 10);
    // A collider without a body is fixed ground.
    auto* o = world.create("Piece");
    o->setLocalPosition({0, 5, 0});
    auto* c = o->add<eng::BoxCollider2D>();
    steps(20);
    EXPECT_FLOAT_EQ(o->position().y, 5.0f);
    EXPECT_EQ(c->attachedBody(), nullptr);
    // Given a body, it falls.
    auto* b = o->add<eng::RigidBody2D>();
    // Twenty steps are 0.4 s, a fall of about 0.8 units, which takes the piece from 5 to roughly
    // 4.2.
    steps(20);
    EXPECT_EQ(c->attachedBody(), b);
    EXPECT_LT(o->position().y, 4.5f);
    // Losing its body at run time, it stays where it is as ground again, and a ray still hits it.
    world.destroy(b);
    steps(2);
    // Read after two steps, once the removal of the body has been taken in; from here the piece
    // must not move at all.
    const float y = o->position().y;
    steps(20);
    EXPECT_FLOAT_EQ(o->position().y, y);
    EXPECT_EQ(c->attachedBody(), nullptr);
    auto hit = physics.raycast({0, 10}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), c);
}

TEST_F(Body, MassAndCentreOfMassSetAfterTheColliders) {
    auto* o = box(world, "Box", {0, 0, 0}, {2, 1});
    auto* b = o->get<eng::RigidBody2D>();
    b->mass = 150;
    EXPECT_NEAR(b->simulatedMass(), 150.0f, 1e-3f);
    const float inertia = b->inertia();
    // Mass times (width squared + height squared) / 12, here 150 * 5 / 12 = 62.5.
    EXPECT_NEAR(inertia, 150.0f * (4 + 1) / 12.0f, 0.01f);  // a box's, scaled to the mass
    b->setCentreOfMass({-0.2f, -0.3f});
    EXPECT_NEAR(b->worldCentreOfMass().x, -0.2f, 1e-5f);
    EXPECT_NEAR(b->worldCentreOfMass().y, -0.3f, 1e-5f);
    // Measured about the body's origin instead, it would grow by 150 * (0.04 + 0.09) = 19.5, so
    // this also shows which point inertia() refers to.
    EXPECT_NEAR(b->inertia(), inertia, 0.01f);  // inertia about the centre does not change
    // A collider added later keeps the chosen centre and mass.
    auto* extra = world.create("Extra", o);
    extra->setLocalPosition({3, 0, 0});
    // The extra object has no body of its own, so its circle joins the box's body, as the
    // automatic mass below confirms.
    extra->add<eng::CircleCollider2D>()->radius = 0.5f;
    steps(1);
    EXPECT_NEAR(b->simulatedMass(), 150.0f, 1e-3f);
    // The body has fallen during the step, so the centre is compared relative to its position.
    const glm::vec2 com = b->worldCentreOfMass() - b->position();
    EXPECT_NEAR(com.x, -0.2f, 1e-4f);
    EXPECT_NEAR(com.y, -0.3f, 1e-4f);
    b->useAutoMass = true;
    // Automatic mass replaces the 150 set above with area times density over both shapes: 2 * 1
    // for the box plus pi * 0.5 * 0.5 for the circle, about 2.785.
    EXPECT_NEAR(b->simulatedMass(), 2.0f + 3.14159265f * 0.25f, 1e-3f);  // densities of 1
}

TEST_F(Body, AddedForceAndTorque) {
    auto* o = box(world, "Box", {0, 0, 0});
    auto* b = o->get<eng::RigidBody2D>();
    b->gravityScale = 0;
    b->angularDamping = 0;
    b->mass = 2;
    for (int i = 0; i < 10; ++i) {
        // A force lasts for one step, so it is added again before each. 4 / 2 = 2 m/s² over ten
        // steps of 0.02 s gives 0.4 m/s.
        b->addForce({4, 0});  // one step of 2 m/s² each
        b->addTorque(1);
        steps(1);
    }
    EXPECT_NEAR(b->velocity().x, 2.0f * 10 * 0.02f, 1e-4f);
    EXPECT_GT(b->angularVelocity(), 0.0f);  // counter-clockwise
}

TEST_F(Body, ShapesChangedByFieldsAreRebuilt) {
    auto* o = world.create("Ball");
    auto* c = o->add<eng::CircleCollider2D>();
    c->radius = 0.5f;
    steps(1);
    EXPECT_FALSE(c->overlapPoint({0.8f, 0}));
    // A changed field needs no call: the next step rebuilds the shape. The change of scale below
    // is followed by an explicit refresh().
    c->radius = 1.0f;
    steps(1);
    EXPECT_TRUE(c->overlapPoint({0.8f, 0}));
    o->setLocalScale({2, 2, 1});
    c->refresh();
    steps(1);
    // The radius of 1 is doubled by the scale, so 1.8 is inside; without the scale it would be
    // outside.
    EXPECT_TRUE(c->overlapPoint({1.8f, 0}));
}

TEST_F(Body, DegenerateShapesAreRefusedNotAsserted) {
    auto* o = world.create("Flat");
    auto* c = o->add<eng::BoxCollider2D>();
    c->size = {1, 0};
    auto* o2 = world.create("Dot");
    auto* c2 = o2->add<eng::CircleCollider2D>();
    c2->radius = 0;
    steps(1);
    // A box without height or a circle without radius gets no shape in the simulation. The step
    // before has to run through with both present.
    EXPECT_FALSE(c->isSimulated());
    EXPECT_FALSE(c2->isSimulated());
}

TEST_F(Body, SceneLoadsClearTheWorld) {
    engine.registerScene("A", [&] {
        auto* o = world.create("Box");
        o->add<eng::RigidBody2D>();
        o->add<eng::BoxCollider2D>();
        flatGround(-5, 5);
    });
    engine.registerScene("B", [] {});
    ASSERT_TRUE(engine.loadSceneNow("A"));
    steps(5);
    EXPECT_EQ(physics.box2dWorld().GetBodyCount(), 3);  // box, ground, and the freeze anchor
    ASSERT_TRUE(engine.loadSceneNow("B"));
    // The box and the ground went with scene A; the freeze anchor belongs to the physics itself
    // and stays.
    EXPECT_EQ(physics.box2dWorld().GetBodyCount(), 1);
    EXPECT_EQ(physics.touchingPairs(), 0u);
    // Steps the emptied world as well, so anything still pointing at the removed bodies would have
    // a chance to show.
    steps(2);
}

}  // namespace
