// The race's physics workload run twice in one process: through the engine (scene objects, bodies,
// colliders, wheel joints, the physics module, ray casts from a behaviour's physics step) and built
// directly on Box2D with the same shapes, masses, joints and probes. The ratio is the engine's
// overhead. Run: ./build/bench/PhysicsBench  (the summary line follows Google Benchmark's table).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/TerrainBuilder.h"
#include "engine/physics2d/TerrainCollider2D.h"
#include "engine/physics2d/WheelJoint2D.h"

namespace {

constexpr int kBikes = 6;
constexpr int kSteps = 4500;
constexpr int kPoints = 2000;
constexpr float kLength = 1500.0f;
constexpr float kDepth = 3.0f;
constexpr float kRadius = 0.45f;
constexpr float kDrive = 1500.0f;
constexpr float kFrequency = 6.0f, kDamping = 0.7f;

std::vector<glm::vec2> profile() {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by kPoints - 1 puts the last point exactly on kLength; neighbouring points are
        // 1500 / 1999, about 0.75, apart.
        const float x = kLength * float(i) / float(kPoints - 1);
        pts.push_back({x, 3.0f * std::sin(x / 23.0f) + 1.2f * std::sin(x / 7.3f) + 0.3f * std::sin(x / 1.9f)});
    }
    return pts;
}

// The same formula as in profile(), used for the bikes' starting heights. The two must change
// together, or bikes start inside the ground or high above it.
float groundAt(float x) { return 3.0f * std::sin(x / 23.0f) + 1.2f * std::sin(x / 7.3f) + 0.3f * std::sin(x / 1.9f); }

struct Result {
    // The starting value doubles as "has not run": main prints the comparison only when both
    // figures are below 1e29.
    double usPerStep = 1e30;
    // Mean chassis x at the end of the latest run, not of the fastest. Close values in the two
    // results show that both simulations covered the same ride, without which the time ratio means
    // little.
    double meanX = 0;
};
Result g_engine, g_raw;

// ---- through the engine ----

struct BenchRider : eng::Behaviour {
    ENGINE_BEHAVIOUR(BenchRider)
public:
    // Not owned; BM_Engine fills in all three before the first frame, and the physics step uses
    // them without a null check.
    eng::RigidBody2D* chassis = nullptr;
    eng::RigidBody2D* front = nullptr;
    eng::RigidBody2D* rear = nullptr;
    int grounded = 0;
    void onPhysicsStep() override {
        auto* physics = eng::Physics2D::current();
        const glm::vec2 up = glm::vec2(object().up());
        // The ray starts 0.46 from the wheel's centre, just outside its own 0.45 rim, and runs
        // another 0.46 down the chassis's axis. Ground up to 0.92 from the centre therefore counts
        // as contact.
        const float len = kRadius + 0.01f;
        auto f = physics->raycast(front->position() - up * len, -up, len);
        auto r = physics->raycast(rear->position() - up * len, -up, len);
        // Rear axle to front axle, so the drive force follows the slope the bike stands on rather
        // than the world's x axis.
        const glm::vec2 heading = glm::normalize(front->position() - rear->position());
        // Drive needs the rear wheel near the ground and stops at a forward speed of 18.
        // BM_RawBox2D repeats this rule, and a change to one side alone makes the two runs
        // different races.
        if (r && chassis->velocity().x < 18.0f) chassis->addForce(heading * kDrive);
        grounded += (f ? 1 : 0) + (r ? 1 : 0);
    }
};

void BM_Engine(benchmark::State& state) {
    eng::log().set_level(spdlog::level::warn);
    for (auto _ : state) {
        // A new world for each iteration, so every run starts from the same state. Building it
        // falls inside Google Benchmark's own time but outside the t0 measurement below, which is
        // why us_per_step is the figure to compare.
        eng::Engine engine;
        eng::Physics2D::install(engine);
        auto& world = engine.world();
        auto* ground = world.create("Ground");
        auto* terrain = ground->add<eng::TerrainCollider2D>();
        terrain->profile = profile();
        terrain->depth = kDepth;
        terrain->friction = 1.0f;
        std::vector<eng::SceneObject*> roots;
        for (int b = 0; b < kBikes; ++b) {
            const float x = 5.0f + 6.0f * float(b);
            auto* root = world.create("Bike");
            // The wheels hang 0.7 below the root, so their centres start 0.6 above the ground and
            // their rims about 0.15 clear of it.
            root->setLocalPosition({x, groundAt(x) + 1.3f, float(2 * b)});
            auto* chassis = root->add<eng::RigidBody2D>();
            chassis->mass = 150;
            chassis->setCentreOfMass({-0.1f, -0.2f});
            auto* box = root->add<eng::BoxCollider2D>();
            box->size = {1.6f, 0.4f};
            box->friction = 0.2f;
            auto* rider = root->add<BenchRider>();
            rider->chassis = chassis;
            for (int w = 0; w < 2; ++w) {
                auto* wheel = world.create(w ? "RearWheel" : "FrontWheel", root);
                wheel->setLocalPosition({w ? -0.8f : 0.8f, -0.7f, 0});
                auto* body = wheel->add<eng::RigidBody2D>();
                body->mass = 20;
                auto* circle = wheel->add<eng::CircleCollider2D>();
                circle->radius = kRadius;
                circle->friction = 1.0f;
                auto* joint = root->add<eng::WheelJoint2D>();
                joint->connectedBody = body;
                // The wheel is a child of the object that holds the joint, so its local position
                // is also the anchor in chassis space, at the wheel's centre.
                joint->anchor = glm::vec2(wheel->localPosition());
                joint->frequency = kFrequency;
                joint->dampingRatio = kDamping;
                (w ? rider->rear : rider->front) = body;
            }
            roots.push_back(root);
        }
        engine.frame(0.0);  // creation and first-frame steps
        const auto t0 = std::chrono::steady_clock::now();
        // One fixed step of time per frame; the division by kSteps below relies on each frame
        // doing one physics step.
        for (int i = 0; i < kSteps; ++i) engine.frame(eng::Time::kFixedStep);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        // The minimum over the iterations is the run least disturbed by the rest of the machine.
        g_engine.usPerStep = std::min(g_engine.usPerStep, us / kSteps);
        double sx = 0;
        for (auto* r : roots) sx += r->position().x;
        g_engine.meanX = sx / kBikes;
        benchmark::DoNotOptimize(sx);
    }
    state.counters["us_per_step"] = g_engine.usPerStep;
    state.counters["mean_x"] = g_engine.meanX;
}

// ---- directly on Box2D ----

struct PointHit final : b2QueryCallback {
    // Must be set before the query, since ReportFixture tests each candidate against it.
    b2Vec2 p;
    bool hit = false;
    bool ReportFixture(b2Fixture* f) override {
        // A query reports fixtures whose bounding boxes overlap, so the exact shape still has to
        // be tested. Returning true goes on to the next candidate, false ends the query.
        if (f->IsSensor() || !f->TestPoint(p)) return true;
        hit = true;
        return false;
    }
};
struct RayHit final : b2RayCastCallback {
    bool hit = false;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        // -1 tells Box2D to ignore this fixture and carry on with the ray at its present length.
        if (f->IsSensor()) return -1;
        hit = true;
        // Returning the fraction shortens the ray to this hit, so farther fixtures are dropped
        // early.
        return fraction;
    }
};

// Tells whether there is ground at `from` or within `len` along `dir`. The point test comes first
// because a Box2D ray does not report a polygon that contains its start: a probe beginning inside
// the terrain would otherwise read as airborne. `dir` is expected to have unit length.
bool probe(b2World& w, b2Vec2 from, b2Vec2 dir, float len) {
    PointHit q;
    q.p = from;
    b2AABB box{from, from};
    w.QueryAABB(&q, box);
    if (q.hit) return true;
    RayHit r;
    w.RayCast(&r, from, from + len * dir);
    return r.hit;
}

void BM_RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        // Built in the order the engine builds (bodies as their components start, then fixtures,
        // then joints) with the same mass arithmetic, so that both runs simulate the same race.
        b2World world(b2Vec2(0, eng::Physics2D::kGravity));
        b2BodyDef anchorDef;
        world.CreateBody(&anchorDef);  // the engine's freeze anchor
        struct Bike {
            b2Body *chassis, *front, *rear;
        };
        std::vector<Bike> bikes;
        for (int b = 0; b < kBikes; ++b) {
            const float x = 5.0f + 6.0f * float(b), y = groundAt(x) + 1.3f;
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.angularDamping = 0.05f;  // the engine's default
            bd.position.Set(x, y);
            Bike bike{};
            bike.chassis = world.CreateBody(&bd);
            for (int w = 0; w < 2; ++w) {
                // Copying the chassis definition gives the wheels the same dynamic type and
                // angular damping. The bodies start unrotated, so the local wheel offsets can be
                // added directly in world space.
                b2BodyDef wd = bd;
                wd.position.Set(x + (w ? -0.8f : 0.8f), y - 0.7f);
                (w ? bike.rear : bike.front) = world.CreateBody(&wd);
            }
            bikes.push_back(bike);
        }
        b2BodyDef gd;
        b2Body* ground = world.CreateBody(&gd);
        const auto pts = profile();
        std::vector<b2Vec2> top;
        // Solid quads under the surface. A chain has no inside, so these are what the point test
        // in probe() can find.
        for (auto& piece : eng::TerrainBuilder::build(pts, kDepth)) {
            b2Vec2 v[4];
            for (int i = 0; i < 4; ++i) v[i] = {piece.corners[size_t(i)].x, piece.corners[size_t(i)].y};
            b2PolygonShape poly;
            poly.Set(v, 4);
            b2FixtureDef fd;
            fd.shape = &poly;
            fd.density = 0;
            fd.friction = 1.0f;
            // With no category bit the default contact filter rejects every pair, so wheels touch
            // only the chain, while queries ignore the filter and still report the piece.
            fd.filter.categoryBits = 0;  // seen by queries only, as the engine builds it
            // Box2D clones the shape, so `poly` and `fd` may go out of scope on each pass.
            ground->CreateFixture(&fd);
        }
        // The points go in right to left because a chain collides on one side only, to the right
        // of its direction of travel. Running towards -x makes that side face up; in profile order
        // the wheels would fall through.
        for (auto it = pts.rbegin(); it != pts.rend(); ++it) top.push_back({it->x, it->y});
        b2ChainShape chain;
        // The two extra points prolong the end segments in a straight line: with the last profile
        // points at x = 1500 and about 1499.25, the one beyond lies at about 1500.75. Box2D uses
        // them to smooth contacts at the chain's ends.
        chain.CreateChain(top.data(), int(top.size()), top.front() + (top.front() - top[1]),
                          top.back() + (top.back() - top[top.size() - 2]));
        b2FixtureDef cd;
        cd.shape = &chain;
        cd.friction = 1.0f;
        ground->CreateFixture(&cd);

        // Gives a body a chosen mass while keeping the inertia its shape implies. The fixtures
        // must already be attached, since their density supplies the mass and inertia that are
        // scaled, and adding another one later would recompute the mass and discard this result.
        auto setMass = [](b2Body* body, float mass, const b2Vec2* centre) {
            body->ResetMassData();
            const float m0 = body->GetMass();
            const b2Vec2 c0 = body->GetLocalCenter();
            // GetInertia is about the body's origin; taking off m0 * c0² moves it to the centre of
            // mass, where it scales directly with mass.
            const float i0 = body->GetInertia() - m0 * b2Dot(c0, c0);
            b2MassData md;
            md.mass = mass;
            md.center = centre ? *centre : c0;
            // Scaled inertia, moved back to the origin as b2MassData expects. For the chassis, m0
            // = 1.6 * 0.4 = 0.64 and i0 is about 0.145; scaling to 150 gives 34, and the centre
            // (-0.1, -0.2) adds 150 * 0.05 = 7.5, so about 41.5.
            md.I = i0 * mass / m0 + mass * b2Dot(md.center, md.center);
            body->SetMassData(&md);
        };
        for (auto& bike : bikes) {
            b2PolygonShape box;
            const b2Vec2 corners[4] = {{-0.8f, -0.2f}, {0.8f, -0.2f}, {0.8f, 0.2f}, {-0.8f, 0.2f}};
            box.Set(corners, 4);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.friction = 0.2f;
            fd.density = 1.0f;  // the engine's default; the mass is set afterwards
            bike.chassis->CreateFixture(&fd);
            for (b2Body* wheel : {bike.front, bike.rear}) {
                b2CircleShape c;
                c.m_radius = kRadius;
                b2FixtureDef cf;
                cf.shape = &c;
                cf.friction = 1.0f;
                cf.density = 1.0f;
                wheel->CreateFixture(&cf);
            }
        }
        const b2Vec2 com(-0.1f, -0.2f);
        for (auto& bike : bikes) {
            setMass(bike.chassis, 150.0f, &com);
            // A null centre keeps the one computed from the circle, the middle of the wheel.
            setMass(bike.front, 20.0f, nullptr);
            setMass(bike.rear, 20.0f, nullptr);
        }
        // Joints come after the masses because the spring constants below are computed from them.
        for (auto& bike : bikes)
            for (int w = 0; w < 2; ++w) {
                b2Body* wheel = w ? bike.rear : bike.front;
                b2WheelJointDef jd;
                jd.bodyA = bike.chassis;
                jd.bodyB = wheel;
                jd.localAnchorA.Set(w ? -0.8f : 0.8f, -0.7f);
                // Goes through world space to find the same point in the wheel's own frame, so the
                // joint starts without any stretch.
                jd.localAnchorB = wheel->GetLocalPoint(bike.chassis->GetWorldPoint(jd.localAnchorA));
                // The suspension axis, straight up in chassis space: the wheel springs along it
                // and is held firmly across it.
                jd.localAxisA.Set(std::cos(glm::radians(90.0f)), std::sin(glm::radians(90.0f)));
                // Turns frequency and damping ratio into spring constants using the pair's reduced
                // mass: 150 * 20 / 170 is about 17.6, and at 6 Hz that gives a stiffness near
                // 25,000 and a damping near 930.
                b2LinearStiffness(jd.stiffness, jd.damping, kFrequency, kDamping, bike.chassis, wheel);
                world.CreateJoint(&jd);
            }
        const auto t0 = std::chrono::steady_clock::now();
        int grounded = 0;
        const float len = kRadius + 0.01f;
        for (int i = 0; i < kSteps; ++i) {
            // All bikes probe and push before the world moves, so each sees the state left by the
            // previous step.
            for (auto& b : bikes) {
                const b2Vec2 up = b.chassis->GetWorldVector(b2Vec2(0, 1));
                const bool f = probe(world, b.front->GetPosition() - len * up, -up, len);
                const bool r = probe(world, b.rear->GetPosition() - len * up, -up, len);
                b2Vec2 heading = b.front->GetPosition() - b.rear->GetPosition();
                heading.Normalize();
                if (r && b.chassis->GetLinearVelocity().x < 18.0f)
                    b.chassis->ApplyForceToCenter(kDrive * heading, true);
                grounded += int(f) + int(r);
            }
            world.Step(float(eng::Time::kFixedStep), eng::Physics2D::kVelocityIterations,
                       eng::Physics2D::kPositionIterations);
        }
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        g_raw.usPerStep = std::min(g_raw.usPerStep, us / kSteps);
        double sx = 0;
        for (auto& b : bikes) sx += b.chassis->GetPosition().x;
        g_raw.meanX = sx / kBikes;
        // Using the count keeps the compiler from removing the probes; the front wheel's result
        // has no other use here.
        benchmark::DoNotOptimize(grounded);
    }
    state.counters["us_per_step"] = g_raw.usPerStep;
    state.counters["mean_x"] = g_raw.meanX;
}

// The fixed count makes each side's best figure the best of five full rides of 4,500 steps.
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Engine)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark filter can leave one side without a result, and then no ratio is printed.
    if (g_raw.usPerStep < 1e29 && g_engine.usPerStep < 1e29)
        std::printf("physics step, best of runs: raw Box2D %.1f us, engine %.1f us, ratio %.3f (goal <= 1.15)\n",
                    g_raw.usPerStep, g_engine.usPerStep, g_engine.usPerStep / g_raw.usPerStep);
    return 0;
}
