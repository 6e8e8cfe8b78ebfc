#include <cmath>

#include "PhysicsScene.h"

using namespace phys_test;

namespace {

class Raycast : public PhysicsScene {};

// The game's ground probe: from 0.01 below the wheel's lowest point, downward, r + 0.01 long.
std::optional<eng::RaycastHit2D> probe(eng::Physics2D& p, eng::SceneObject* wheel, float r) {
    // For a wheel resting at y = 0.45 the ray starts at 0.45 - 0.46 = -0.01, just under the
    // surface. It ends at -0.47, so a wheel hovering slightly is still counted as over ground.
    glm::vec2 c(wheel->position());
    return p.raycast(c - glm::vec2(0, r + 0.01f), {0, -1}, r + 0.01f);
}

TEST_F(Raycast, GroundProbeUnderARestingWheelHitsAndOverAGapMisses) {
    struct Case {
        float x;
        bool hits;
    };
    // Ground from -10 to 0 and from 5 to 20: a gap between 0 and 5.
    ground({{-10, 0}, {-5, 0}, {0, 0}});
    // Named differently from the first stretch so that the hit shows which of the two was found.
    ground({{5, 0}, {10, 0}, {20, 0}}, 2.0f, "Far");
    const float r = 0.45f;
    std::vector<std::pair<Case, eng::SceneObject*>> wheels;
    for (Case c : {Case{-3, true}, Case{2.5f, false}, Case{12, true}})
        wheels.push_back({c, wheel("Wheel", {c.x, r + 0.2f}, r)});
    // The middle wheel spans x from 2.05 to 2.95, clear of both edges, so it drops freely for 1.2
    // s.
    steps(60);  // the ones over ground come to rest; the one over the gap falls
    for (auto& [c, w] : wheels) {
        if (c.hits) {
            EXPECT_NEAR(w->position().y, r, 0.02f) << "x " << c.x;
        }
        auto hit = probe(physics, w, r);
        EXPECT_EQ(hit.has_value(), c.hits) << "x " << c.x;
        if (hit && c.hits) {
            EXPECT_FLOAT_EQ(hit->distance, 0.0f);  // the start point is inside the ground
            EXPECT_EQ(hit->collider->object().name, c.x < 0 ? "Ground" : "Far");
        }
    }
}

TEST_F(Raycast, NearestHitFromOutsideWithPointNormalAndDistance) {
    flatGround(-5, 5);
    auto* box = world.create("Box");
    box->setLocalPosition({0, 3, 0});
    box->add<eng::BoxCollider2D>()->size = {1, 1};
    auto hit = physics.raycast({0, 10}, {0, -2}, 20);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "Box");
    EXPECT_NEAR(hit->point.y, 3.5f, 1e-4f);
    // Distance is in world units and not in multiples of the direction's length: from y = 10 to
    // the box's top at 3.5 is 6.5. A ray of length 6 therefore stops short of it.
    EXPECT_NEAR(hit->distance, 6.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    // Too short to reach anything.
    EXPECT_FALSE(physics.raycast({0, 10}, {0, -1}, 6.0f));
}

TEST_F(Raycast, MaskLayersAndTriggers) {
    flatGround(-5, 5);
    auto* ignored = world.create("Ignored");
    ignored->layer = eng::Physics2D::kIgnoreRaycastLayer;
    ignored->setLocalPosition({0, 3, 0});
    ignored->add<eng::BoxCollider2D>();
    auto* sensor = world.create("Sensor");
    sensor->setLocalPosition({0, 6, 0});
    sensor->add<eng::BoxCollider2D>()->isTrigger = true;
    auto* other = world.create("OnLayer5");
    other->layer = 5;
    other->setLocalPosition({3, 3, 0});
    other->add<eng::BoxCollider2D>();

    struct Case {
        glm::vec2 from;
        unsigned mask;
        bool triggers;
        const char* expect;  // nullptr: no hit
    };
    // In the column at x = 0 a falling ray meets Sensor, then Ignored, then Ground. The default
    // mask leaves out Ignored, the trigger setting decides on Sensor, and whatever comes first
    // after that is the answer. At x = 3, clearing bit 5 removes the box and exposes the ground,
    // and a mask of layer 7 alone matches nothing.
    const Case cases[] = {
        {{0, 10}, eng::Physics2D::kDefaultRaycastMask, false, "Ground"},
        {{0, 10}, eng::Physics2D::kAllLayers, false, "Ignored"},
        {{0, 10}, eng::Physics2D::kDefaultRaycastMask, true, "Sensor"},
        {{3, 10}, eng::Physics2D::kDefaultRaycastMask, false, "OnLayer5"},
        {{3, 10}, eng::Physics2D::kDefaultRaycastMask & ~(1u << 5), false, "Ground"},
        {{3, 10}, 1u << 7, false, nullptr},
    };
    for (const auto& c : cases) {
        // The setting lives on the physics object and outlasts a query, so it is set afresh for
        // each case.
        physics.queriesHitTriggers = c.triggers;
        auto hit = physics.raycast(c.from, {0, -1}, 100, c.mask);
        if (!c.expect) {
            EXPECT_FALSE(hit) << "mask " << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << c.expect;
        EXPECT_EQ(hit->collider->object().name, c.expect);
    }
}

TEST_F(Raycast, RefusesDegenerateRequests) {
    flatGround(-5, 5);
    // A zero direction, a negative length and a NaN start each give no hit, even though the ground
    // lies just below.
    EXPECT_FALSE(physics.raycast({0, 1}, {0, 0}, 10));
    EXPECT_FALSE(physics.raycast({0, 1}, {0, -1}, -1));
    EXPECT_FALSE(physics.raycast({NAN, 1}, {0, -1}, 10));
    EXPECT_FALSE(physics.raycast({0, 1}, {0, -1}, 0));  // zero length from outside: nothing
    auto inside = physics.raycast({0, -0.5f}, {0, -1}, 0);
    ASSERT_TRUE(inside);  // zero length from inside still hits
    EXPECT_EQ(inside->distance, 0.0f);
    // A start inside has no surface crossing to take a normal from. Here the result points back
    // against the ray, so (0, -1) gives (0, 1).
    EXPECT_EQ(inside->normal, glm::vec2(0, 1));
}

TEST_F(Raycast, OverlapPointFindsTheContainingCollider) {
    flatGround(-5, 5);
    // The ground fills y from 0 down to -2, so -0.5 lies within it while 0.5 is above the surface.
    EXPECT_EQ(physics.overlapPoint({0, -0.5f}), world.find("Ground")->get<eng::TerrainCollider2D>());
    EXPECT_EQ(physics.overlapPoint({0, 0.5f}), nullptr);
    EXPECT_EQ(physics.overlapPoint({0, -2.5f}), nullptr);  // below the ground's depth
}

// Asks the physics for the ground under it as its object is destroyed.
struct ProbeOnDestroy : eng::Behaviour {
    ENGINE_BEHAVIOUR(ProbeOnDestroy)
public:
    int* asked = nullptr;
    int* hits = nullptr;
    void onDestroy() override {
        auto* p = eng::Physics2D::current();
        if (!p || !asked || !hits) return;
        ++*asked;
        const glm::vec2 at(object().position());
        *hits += int(p->raycast(at, {0, -1}, 10).has_value()) + int(p->overlapPoint({at.x, -0.5f}) != nullptr);
    }
};

// A closing engine lets its bodies, colliders and joints go without destroying them one by one (the
// world is freed with the module); what is destroyed then and still asks finds nothing, not a
// collider whose object is already gone.
TEST(PhysicsClosing, ObjectsDestroyedAsTheEngineClosesFindNothingAndTouchNoFreedCollider) {
    int asked = 0, hits = 0;
    {
        eng::Engine engine;
        eng::Physics2D& physics = eng::Physics2D::install(engine);
        auto& world = engine.world();
        auto* chassis = world.create("Chassis");
        chassis->setLocalPosition({0, 1.2f, 0});
        chassis->add<eng::RigidBody2D>();
        chassis->add<eng::BoxCollider2D>()->size = {1.6f, 0.4f};
        auto* w = world.create("Wheel", chassis);
        w->setPosition({0.8f, 0.5f, 0});
        w->add<eng::RigidBody2D>();
        w->add<eng::CircleCollider2D>()->radius = 0.45f;
        auto* j = chassis->add<eng::WheelJoint2D>();
        j->connectedBody = w->get<eng::RigidBody2D>();
        j->anchor = {0.8f, -0.7f};
        for (auto* o : {chassis, w}) {
            auto* p = o->add<ProbeOnDestroy>();
            p->asked = &asked;
            p->hits = &hits;
        }
        // The ground after the riders: it is still there when they are destroyed.
        auto* g = world.create("Ground");
        auto* t = g->add<eng::TerrainCollider2D>();
        for (int i = 0; i <= 400; ++i) t->profile.push_back({float(i) * 0.5f - 100.0f, 0.0f});
        for (int i = 0; i < 30; ++i) engine.frame(eng::Time::kFixedStep);
        ASSERT_TRUE(physics.raycast({0, 3}, {0, -1}, 10));  // the ground is there while the engine runs
        // Destroyed while the engine runs, the probe still sees the ground.
        auto* early = world.create("Early");
        early->setLocalPosition({5, 1, 0});
        auto* e = early->add<ProbeOnDestroy>();
        e->asked = &asked;
        e->hits = &hits;
        world.destroy(early);
        engine.frame(eng::Time::kFixedStep);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(hits, 2);
        hits = 0;
    }
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(hits, 0);
}

}  // namespace
