/*
 * Checks which contact and trigger callbacks the 2D physics delivers, how often, and to which
 * objects. Each test builds its bodies in a fresh scene, puts a ContactLog on the objects of
 * interest, advances the engine by fixed steps and then reads the log's counters. Callbacks arrive
 * while the engine steps, so a move or a newly added listener shows in the counts only after a
 * further call to steps. Where the landing step is not known in advance, a test takes a baseline
 * count first and checks the exact increase after it.
 */
#include "PhysicsScene.h"

using namespace phys_test;

namespace {

class Contacts : public PhysicsScene {};

// The ground has a point every 0.25 units, so the box, 2 units wide, lies across about eight
// pieces. Counting by piece would give several begins and several stays a step; the pair must give
// one of each.
TEST_F(Contacts, BeginOncePerTouchingPairAndStayEveryStep) {
    // Many terrain pieces under the box: still one pair of colliders.
    flatGround(-10, 10, 0.25f);
    auto* o = world.create("Box");
    // Half the box's height is 0.5, so it starts 0.02 above the ground and has to fall before the
    // pair begins.
    o->setLocalPosition({0, 0.52f, 0});
    o->add<eng::RigidBody2D>();
    o->add<eng::BoxCollider2D>()->size = {2, 1};
    auto* log = o->add<ContactLog>();
    auto* groundLog = world.find("Ground")->add<ContactLog>();
    steps(5);
    ASSERT_EQ(log->begins, 1);
    // The step on which the box lands is not pinned down, so this count is the baseline: from here
    // 20 steps must add exactly 20 stays.
    const int staysSoFar = log->stays;
    EXPECT_GE(staysSoFar, 1);
    steps(20);
    EXPECT_EQ(log->begins, 1);
    EXPECT_EQ(log->stays, staysSoFar + 20);
    EXPECT_EQ(log->ends, 0);
    EXPECT_EQ(groundLog->begins, 1);
    EXPECT_EQ(groundLog->stays, log->stays);
    EXPECT_EQ(log->touched, std::vector<std::string>{"Ground"});
    EXPECT_NEAR(log->lastNormal.y, 1.0f, 1e-3f);  // pushed up, away from the ground
    EXPECT_NEAR(groundLog->lastNormal.y, -1.0f, 1e-3f);  // and the ground's view is mirrored

    // The box's lower edge is now at 4.5, well clear of the ground, so a single step must end the
    // pair for both listeners.
    o->setPosition({0, 5, 0});
    steps(1);
    EXPECT_EQ(log->ends, 1);
    EXPECT_EQ(groundLog->ends, 1);
}

// Stays are made only for pairs someone listens to: wherever the one listener sits, it hears every step.
TEST_F(Contacts, AStayListenerHearsEveryStepWhereverItSits) {
    enum class Where { OnTheBox, OnTheGround, OnTheBodyOfAChildCollider };
    struct Case {
        Where where;
        const char* name;
    };
    const Case cases[] = {{Where::OnTheBox, "on the box"},
                          {Where::OnTheGround, "on the ground"},
                          {Where::OnTheBodyOfAChildCollider, "on the body of a child collider"}};
    std::vector<ContactLog*> logs;
    // The sites are at x = -40, 0 and 40 with ground 5 units to either side, which leaves 30 units
    // between neighbours, so the cases cannot touch each other in the shared scene.
    float x = -40;
    for (const Case& c : cases) {
        auto* g = flatGround(x - 5, x + 5, 0.5f, std::string("Ground ") + c.name);
        auto* o = world.create(std::string("Box ") + c.name);
        o->setLocalPosition({x, 0.52f, 0});
        o->add<eng::RigidBody2D>();
        eng::SceneObject* shape = o;
        if (c.where == Where::OnTheBodyOfAChildCollider) shape = world.create("Shape", o);
        shape->add<eng::BoxCollider2D>()->size = {2, 1};
        // In the child case the log goes on the parent, which has the body, while the collider is
        // on Shape. It hears the pair only if events are also delivered to the body's object.
        logs.push_back((c.where == Where::OnTheGround ? g : o)->add<ContactLog>());
        x += 40;
    }
    steps(5);
    std::vector<int> before;
    before.reserve(logs.size());
    for (auto* l : logs) before.push_back(l->stays);
    steps(10);
    for (size_t i = 0; i < logs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(logs[i]->begins, 1);
        EXPECT_GE(before[i], 1);
        EXPECT_EQ(logs[i]->stays, before[i] + 10);
    }
}

// A pair that nobody listened to gets stays from the step after a listener is added on either side.
TEST_F(Contacts, AStayListenerAddedToATouchingPairHearsFromTheNextStep) {
    enum class Where { OnTheBox, OnTheGround, OnTheBodyOfAChildCollider };
    const std::pair<Where, const char*> cases[] = {
        {Where::OnTheBox, "on the box"},
        {Where::OnTheGround, "on the ground"},
        {Where::OnTheBodyOfAChildCollider, "on the body of a child collider"}};
    // Just the objects are kept at first. Adding a log before the pairs touch would make them
    // listened to from the start, which is the case the previous test covers.
    std::vector<eng::SceneObject*> listeners;
    float x = -40;
    for (const auto& [where, name] : cases) {
        auto* g = flatGround(x - 5, x + 5, 0.5f, std::string("Ground ") + name);
        auto* o = world.create(std::string("Box ") + name);
        o->setLocalPosition({x, 0.52f, 0});
        o->add<eng::RigidBody2D>();
        eng::SceneObject* shape = where == Where::OnTheBodyOfAChildCollider ? world.create("Shape", o) : o;
        shape->add<eng::BoxCollider2D>()->size = {2, 1};
        listeners.push_back(where == Where::OnTheGround ? g : o);
        x += 40;
    }
    steps(5);
    // All three boxes must already be resting here. A pair that began later would report a begin
    // to its new log and fall short of ten stays.
    ASSERT_EQ(physics.touchingPairs(), std::size(cases));
    std::vector<ContactLog*> logs;
    logs.reserve(listeners.size());
    for (auto* o : listeners) logs.push_back(o->add<ContactLog>());
    steps(10);
    for (size_t i = 0; i < logs.size(); ++i) {
        SCOPED_TRACE(cases[i].second);
        EXPECT_EQ(logs[i]->begins, 0) << "the pair began before";
        // Ten stays in ten steps leaves no room for a lost first step after the listener is added.
        EXPECT_EQ(logs[i]->stays, 10);
    }
}

TEST_F(Contacts, AWheelRollingAcrossTerrainPiecesBeginsOnce) {
    flatGround(-5, 40, 0.5f);
    auto* w = wheel("Wheel", {0, 0.45f});
    auto* log = w->add<ContactLog>();
    // Passing x = 8 from a start at 0 means crossing at least 16 pieces of 0.5. The pair must
    // survive each change of piece, with no end and no second begin.
    w->get<eng::RigidBody2D>()->setVelocity({8, 0});
    steps(100);
    EXPECT_GT(w->position().x, 8.0f);
    EXPECT_EQ(log->begins, 1);
    EXPECT_EQ(log->ends, 0);
}

TEST_F(Contacts, DeliveredToTheColliderObjectAndToItsBodyObject) {
    flatGround(-10, 10);
    Rig r = rig({0, 1.3f});
    auto* wheelLog = r.front->add<ContactLog>();
    // A collider on a child of the chassis (no body of its own) reports to the child and the chassis.
    auto* skid = world.create("Skid", r.root);
    // The wheels' lower edges start at 1.3 - 0.7 - 0.45 = 0.15 and the skid's at 1.3 - 1.14 =
    // 0.16, so the wheels land first. With no sag the skid would then hang 0.01 above the ground.
    skid->add<eng::BoxCollider2D>()->size = {0.3f, 2.28f};  // touches once the suspension sags
    auto* skidLog = skid->add<ContactLog>();
    auto* chassisLog = r.root->add<ContactLog>();
    steps(60);
    EXPECT_EQ(wheelLog->begins, 1);
    EXPECT_EQ(skidLog->begins, 1);
    EXPECT_EQ(chassisLog->begins, 1);  // only the skid's: the wheels have bodies of their own
    EXPECT_EQ(chassisLog->stays, skidLog->stays);
}

TEST_F(Contacts, TriggerEntryReachesBothSides) {
    flatGround(-10, 10);
    auto* zone = world.create("Finish");
    // The zone spans x from -0.5 to 0.5 and y from 0 to 2. The wheel starts at x = -3, outside it,
    // and has left it once its centre is past 0.5 + 0.45 = 0.95, so one enter and one exit are
    // due.
    zone->setLocalPosition({0, 1, 0});
    auto* zc = zone->add<eng::BoxCollider2D>();
    zc->isTrigger = true;
    zc->size = {1, 2};
    auto* zoneLog = zone->add<ContactLog>();
    auto* w = wheel("Wheel", {-3, 0.45f});
    w->tag = "Player";
    auto* wheelLog = w->add<ContactLog>();
    w->get<eng::RigidBody2D>()->setVelocity({6, 0});
    steps(100);
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(wheelLog->enters, 1);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_EQ(wheelLog->exits, 1);
    // The zone's lower edge lies on the ground's surface, yet the ground must not be reported to
    // it.
    EXPECT_EQ(zoneLog->touched, std::vector<std::string>{"Wheel"});
    // Contact begins and trigger enters append to the same list, so the order shows that the wheel
    // met the ground before the zone.
    EXPECT_EQ(wheelLog->touched, (std::vector<std::string>{"Ground", "Finish"}));
    EXPECT_EQ(zoneLog->begins + zoneLog->stays, 0);  // triggers do not push or stay
    EXPECT_GT(w->position().x, 2.0f);  // and did not stop the wheel
}

TEST_F(Contacts, CallbacksMayChangeTheWorldSafely) {
    enum class Action { Destroy, DestroyNow, Deactivate, Instantiate, DestroyOther, MoveAway };
    for (Action action : {Action::Destroy, Action::DestroyNow, Action::Deactivate, Action::Instantiate,
                          Action::DestroyOther, Action::MoveAway}) {
        SCOPED_TRACE(int(action));
        auto* zone = world.create("Zone");
        auto* zc = zone->add<eng::BoxCollider2D>();
        zc->isTrigger = true;
        zc->size = {4, 4};
        auto* zoneLog = zone->add<ContactLog>();
        const auto keepLog = zoneLog->shared_from_this();  // readable after its object is destroyed
        // Several bodies enter together, so more events are pending when the first callback acts.
        std::vector<eng::SceneObject*> balls;
        for (int i = 0; i < 3; ++i) {
            // The zone's top is at y = 2 and a ball's lower edge at 2.3 - 0.3 = 2, so all three
            // balls are at the edge and move in together. At x = -1, 0 and 1 they do not touch
            // each other.
            auto* b = wheel("Ball", {float(i) - 1.0f, 2.3f}, 0.3f);
            b->get<eng::RigidBody2D>()->gravityScale = 0;
            b->get<eng::RigidBody2D>()->setVelocity({0, -5});
            balls.push_back(b);
        }
        eng::World& w = world;
        // ContactLog raises its enter count before it calls this, so an enter is counted even when
        // the action removes the zone.
        zoneLog->onEnter = [&, action](ContactLog& self, eng::Collider2D& other) {
            switch (action) {
                case Action::Destroy: w.destroy(&self.object()); break;
                case Action::DestroyNow: w.destroyImmediate(&self.object()); break;
                case Action::Deactivate: self.object().setActive(false); break;
                case Action::Instantiate:
                    w.instantiate(other.object(), glm::vec3(50, 50, 0), glm::quat(1, 0, 0, 0));
                    break;
                case Action::DestroyOther: w.destroyImmediate(&other.object()); break;
                case Action::MoveAway: other.object().setPosition({100, 0, 0}); break;
            }
        };
        steps(10);
        const int enters = zoneLog->enters;
        // Destroy leaves the zone in place for the events still pending, so all three arrive.
        // DestroyNow and Deactivate take it out at once, and the other two must be dropped. The
        // remaining actions leave the zone alone, so each ball still gives one enter.
        switch (action) {
            case Action::Destroy:
            case Action::Instantiate:
            case Action::DestroyOther:
            case Action::MoveAway: EXPECT_EQ(enters, 3); break;
            case Action::DestroyNow:
            case Action::Deactivate: EXPECT_EQ(enters, 1); break;
        }
        steps(10);
        // Clear the stage for the next case.
        for (auto& r : std::vector<std::shared_ptr<eng::SceneObject>>(world.roots())) world.destroyImmediate(r.get());
        steps(1);
    }
}

TEST_F(Contacts, LayersThatDoNotCollidePassThrough) {
    flatGround(-10, 10);
    // The layers are set after the colliders are added but before the first step, and must still
    // take effect.
    world.find("Ground")->layer = 8;
    auto* w = wheel("Wheel", {0, 2});
    w->layer = 9;
    physics.setLayersCollide(8, 9, false);
    steps(50);
    // A wheel stopped by the ground would rest at y = 0.45.
    EXPECT_LT(w->position().y, -1.0f);
    // The pair was set as (8, 9) and is read as (9, 8): the setting holds in either order.
    EXPECT_FALSE(physics.layersCollide(9, 8));
}

}  // namespace
