// The race as the game runs it, headless and without drawing: the whole game step (every behaviour,
// the physics module, the standings) for 2, 4 and 6 racers on a level of about 90 s, against the same
// bodies and probes stepped directly on Box2D in the same run (a copy of the race's Box2D world taken
// at the start), and the wall times of a race's start and of the whole `--race` command.
// Run: ./build/bench/RaceBench   (the summary follows Google Benchmark's table).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bike/DirtBikeController.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/prefs/Prefs.h"
#include "race/GameManager.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"
#include "race/RaceStartOptions.h"
#include "scenes/HeadlessGame.h"

namespace {

constexpr int kLevel = 10;  // the autopilot finishes it in about 91 s
constexpr int kSteps = 4500;  // 90 s of race
// Seconds of game time per step, so 4,500 steps make the 90 s.
constexpr double kStep = 0.02;

struct Figures {
    double gameUs = 1e30, rawUs = 1e30;
    // Where each bike's chassis is after the timed steps (the game's and the rig's, in racer order):
    // a rig whose bike stalls does less work than the race it stands for.
    std::vector<float> gameX, rawX;
};
std::map<int, Figures> g_figures;  // by racer count
double g_commandSeconds = 1e30;
double g_startSeconds = 1e30;

// A race scene, started, with the player's bike on the autopilot.
struct Race {
    scenes::HeadlessGame game;
    std::unique_ptr<RaceAutopilot> pilot;
    explicit Race(GameManager::playVs mode) : game(DR_ASSETS_DIR, "bench", 1, kStep) {
        // The reference changes the shared start options themselves, so mode, level and bike are
        // in place before the scene loads.
        auto& o = raceStartOptions();
        o.mode = mode;
        o.level = kLevel;
        o.bike = 0;
        eng::Prefs::setString("help", "false");
        std::string err;
        if (!game.app().driver().load("GameScene", err)) std::fprintf(stderr, "%s\n", err.c_str());
        game.app().driver().frames(3);
        // Runs after the load and three frames, because _instance must exist by now.
        RaceManager::_instance->StartRace();
        game.app().driver().frames(1);
        pilot = std::make_unique<RaceAutopilot>(game.app().driver());
    }
    // The pilot was built on the game's driver, so it goes first, while the game still exists.
    ~Race() { pilot.reset(); }
};

// ---- the same bodies straight on Box2D ----

// A rig body's user data marks the bikes' bodies: as cheap a test as the game's own layer check (a
// map look-up in every query and pair filter would slow the floor down).
constexpr uintptr_t kBikeMark = 1;
bool isBike(b2Body* b) { return b->GetUserData().pointer == kBikeMark; }

// Bikes never touch each other (one layer that does not collide with itself), as in the game.
struct BikeFilter final : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (isBike(a->GetBody()) && isBike(b->GetBody())) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

struct PointHit final : b2QueryCallback {
    b2Vec2 p;
    bool hit = false;
    bool ReportFixture(b2Fixture* f) override {
        if (f->IsSensor() || isBike(f->GetBody()) || !f->TestPoint(p)) return true;
        hit = true;
        return false;
    }
};
struct RayHit final : b2RayCastCallback {
    bool hit = false;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        if (f->IsSensor() || isBike(f->GetBody())) return -1;
        hit = true;
        return fraction;
    }
};

struct RawBike {
    b2Body *chassis, *front, *rear;
    // Throttle is fixed for the whole run: 1 for the player, and for computer riders the ceiling
    // of their tuning where there is one.
    float radius, throttle;
    bool ai;
};

struct RawRace {
    b2World world{b2Vec2(0, eng::Physics2D::kGravity)};
    BikeFilter filter;
    std::vector<RawBike> bikes;

    bool probe(b2Vec2 from, b2Vec2 dir, float len) {
        PointHit q;
        q.p = from;
        world.QueryAABB(&q, b2AABB{from, from});
        if (q.hit) return true;
        RayHit r;
        world.RayCast(&r, from, from + len * dir);
        return r.hit;
    }

    // Box2D lists bodies, fixtures and joints newest first: copied in that order, the copy would hold
    // them the other way round from the game's world (another broad-phase, other islands).
    template <class T>
    static std::vector<T*> oldestFirst(T* newest) {
        std::vector<T*> all;
        for (T* x = newest; x; x = x->GetNext()) all.push_back(x);
        std::reverse(all.begin(), all.end());
        return all;
    }

    // Copies every body, fixture and wheel joint of the game's world as it is now, in the order the
    // game created them.
    explicit RawRace(b2World& src) {
        std::map<b2Body*, b2Body*> copy;
        for (b2Body* b : oldestFirst(src.GetBodyList())) {
            b2BodyDef d;
            d.type = b->GetType();
            d.position = b->GetPosition();
            d.angle = b->GetAngle();
            d.linearVelocity = b->GetLinearVelocity();
            d.angularVelocity = b->GetAngularVelocity();
            d.linearDamping = b->GetLinearDamping();
            d.angularDamping = b->GetAngularDamping();
            d.allowSleep = b->IsSleepingAllowed();
            d.awake = b->IsAwake();
            d.fixedRotation = b->IsFixedRotation();
            d.bullet = b->IsBullet();
            d.enabled = b->IsEnabled();
            d.gravityScale = b->GetGravityScale();
            b2Body* n = world.CreateBody(&d);
            for (b2Fixture* f : oldestFirst(b->GetFixtureList())) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                n->CreateFixture(&fd);
            }
            if (b->GetType() == b2_dynamicBody) {
                b2MassData md;
                b->GetMassData(&md);
                n->SetMassData(&md);
            }
            copy[b] = n;
        }
        for (b2Joint* j : oldestFirst(src.GetJointList())) {
            if (j->GetType() != e_wheelJoint) continue;
            auto* w = static_cast<b2WheelJoint*>(j);
            b2WheelJointDef jd;
            jd.bodyA = copy[w->GetBodyA()];
            jd.bodyB = copy[w->GetBodyB()];
            jd.collideConnected = w->GetCollideConnected();
            jd.localAnchorA = w->GetLocalAnchorA();
            jd.localAnchorB = w->GetLocalAnchorB();
            jd.localAxisA = w->GetLocalAxisA();
            jd.stiffness = w->GetStiffness();
            jd.damping = w->GetDamping();
            jd.enableMotor = w->IsMotorEnabled();
            jd.maxMotorTorque = w->GetMaxMotorTorque();
            jd.motorSpeed = w->GetMotorSpeed();
            jd.enableLimit = w->IsLimitEnabled();
            jd.lowerTranslation = w->GetLowerLimit();
            jd.upperTranslation = w->GetUpperLimit();
            world.CreateJoint(&jd);
        }
        for (auto& racer : RaceManager::_instance->allRacers) {
            auto* bike = racer->get<DirtBikeController>();
            RawBike rb{copy[bike->body->box2dBody()],
                       copy[bike->frontwheel->box2dBody()],
                       copy[bike->backwheel->box2dBody()],
                       bike->wheelradius,
                       1.0f,
                       bike->controltype == DirtBikeController::controlType::AI};
            DirtBikeController::AiTuning t{};
            if (rb.ai && DirtBikeController::aiTuning(bike->difficulty, t)) rb.throttle = t.ceiling;
            for (b2Body* b : {rb.chassis, rb.front, rb.rear}) b->GetUserData().pointer = kBikeMark;
            // The rest of the rig (sensors on the chassis body) is on the same bodies.
            bikes.push_back(rb);
        }
        world.SetContactFilter(&filter);
    }

    // One step of what the bikes ask of the physics each step: two ground probes, the drive force, and
    // in the air the computer riders' three look-ahead rays; then the world step.
    int step() {
        int grounded = 0;
        for (auto& b : bikes) {
            const b2Vec2 up = b.chassis->GetWorldVector(b2Vec2(0, 1));
            const float reach = b.radius + 0.01f;
            const bool f = probe(b.front->GetPosition() - reach * up, -up, reach);
            const bool r = probe(b.rear->GetPosition() - reach * up, -up, reach);
            b2Vec2 heading = b.front->GetPosition() - b.rear->GetPosition();
            heading.Normalize();
            const float vx = b.chassis->GetLinearVelocity().x;
            if (r && vx >= -15.0f && vx <= 18.0f) b.chassis->ApplyForceToCenter(b.throttle * 1500.0f * heading, true);
            // In the air every rig bike turns as the computer riders do: the game's player bike is
            // held level by its rider and the autopilot, and without this the rig's tumbles and
            // stalls (a rig bike standing still costs the floor less than the race it stands for).
            if (!r) {
                const b2Vec2 o = b.chassis->GetWorldPoint(b2Vec2(0.9f, 0));
                const b2Vec2 ahead = b.chassis->GetWorldVector(b2Vec2(1, 0));
                const b2Vec2 diag = b2Mul(b2Rot(-120.0f * b2_pi / 180.0f), up);
                const bool a = probe(o, ahead, 40), d = probe(o, -up, 40), g = probe(o, diag, 40);
                if (a && d && g) b.chassis->ApplyTorque(500, true);
                probe(o, -up, 10);
            }
            grounded += int(f) + int(r);
        }
        world.Step(float(kStep), eng::Physics2D::kVelocityIterations, eng::Physics2D::kPositionIterations);
        return grounded;
    }
};

void BM_RaceStep(benchmark::State& state) {
    const auto mode = GameManager::playVs(state.range(0));
    const int racers = GameManager::RiderCount(mode) + 1;
    eng::log().set_level(spdlog::level::warn);
    auto& fig = g_figures[racers];
    for (auto _ : state) {
        Race race(mode);
        // Box2D alone first, on a copy of the world as the race starts.
        {
            RawRace raw(eng::Physics2D::current()->box2dWorld());
            int grounded = 0;
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kSteps; ++i) grounded += raw.step();
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            fig.rawUs = std::min(fig.rawUs, us / kSteps);
            benchmark::DoNotOptimize(grounded);
            fig.rawX.clear();
            for (const RawBike& b : raw.bikes) fig.rawX.push_back(b.chassis->GetPosition().x);
        }
        auto& driver = race.game.app().driver();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) {
            driver.frames(1);
            race.pilot->step();
        }
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        fig.gameUs = std::min(fig.gameUs, us / kSteps);
        fig.gameX.clear();
        for (auto& racer : RaceManager::_instance->allRacers)
            fig.gameX.push_back(racer->get<DirtBikeController>()->body->box2dBody()->GetPosition().x);
    }
    state.counters["racers"] = racers;
    state.counters["game_us_per_step"] = fig.gameUs;
    state.counters["raw_us_per_step"] = fig.rawUs;
    state.counters["x_real_time"] = kStep * 1e6 / fig.gameUs;
    state.counters["ratio"] = fig.gameUs / fig.rawUs;
}
BENCHMARK(BM_RaceStep)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs the game binary with `args` (and a fresh store) `state`'s iterations times; the best wall time.
double bestRun(benchmark::State& state, const std::string& args) {
    const auto dir = std::filesystem::temp_directory_path() / ("dirtrush-bench-cmd-" + std::to_string(::getpid()));
    double best = 1e30;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        const std::string cmd =
            std::string(DR_GAME_BINARY) + " " + args + " --data-dir " + dir.string() + " > /dev/null 2>&1";
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system(cmd.c_str());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (rc != 0) state.SkipWithError("the game command failed");
        best = std::min(best, s);
    }
    std::filesystem::remove_all(dir);
    return best;
}

// A race's start: process start, the race scene built, its first frame run (then the process exits).
void BM_RaceStart(benchmark::State& state) {
    g_startSeconds = std::min(g_startSeconds, bestRun(state, "--headless --scene GameScene --mode six --level " +
                                                                 std::to_string(kLevel) + " --seed 1 --duration 0.02"));
    state.counters["seconds"] = g_startSeconds;
}
BENCHMARK(BM_RaceStart)->Unit(benchmark::kMillisecond)->Iterations(9);

// The whole command a user runs, process start to JSON.
void BM_RaceCommand(benchmark::State& state) {
    g_commandSeconds = std::min(g_commandSeconds, bestRun(state, "--race --mode six --level " + std::to_string(kLevel) +
                                                                     " --autopilot --seed 1"));
    state.counters["seconds"] = g_commandSeconds;
}
BENCHMARK(BM_RaceCommand)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nrace step on level %d, best of runs (one step = 0.02 s of game time):\n", kLevel);
    std::printf("racers  game us/step  x real time  raw Box2D us/step  x real time  ratio\n");
    for (auto& [n, f] : g_figures)
        std::printf("%6d  %12.1f  %11.0f  %17.1f  %11.0f  %5.3f\n", n, f.gameUs, kStep * 1e6 / f.gameUs, f.rawUs,
                    kStep * 1e6 / f.rawUs, f.gameUs / f.rawUs);
    for (auto& [n, f] : g_figures) {
        std::printf("%d racers, chassis x after the timed steps, game:", n);
        for (float x : f.gameX) std::printf(" %.0f", double(x));
        std::printf("; raw rig:");
        for (float x : f.rawX) std::printf(" %.0f", double(x));
        std::printf("\n");
    }
    if (g_startSeconds < 1e29)
        std::printf("race start (process start to the first frame of level %d, six racers, and exit): %.1f ms wall\n",
                    kLevel, g_startSeconds * 1e3);
    if (g_commandSeconds < 1e29)
        std::printf("whole --race --mode six --level %d --autopilot: %.2f s wall\n", kLevel, g_commandSeconds);
    return 0;
}
