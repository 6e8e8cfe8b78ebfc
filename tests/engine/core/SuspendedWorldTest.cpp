// A world held suspended (as a full-screen ad holds it) stands wholly still: no lifecycle step, physics
// step, timed call, routine or tween runs and neither clock moves; the modules' input, overlay step,
// drawing and frame end still run. Released, it goes on exactly where it stood.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/tween/Tweens.h"

using namespace eng;
using test::runFrames;

namespace {

class Ticker : public Behaviour {
    ENGINE_BEHAVIOUR(Ticker)
public:
    int firsts = 0, frames = 0, lates = 0, steps = 0, calls = 0, routineSteps = 0;
    void onFirstFrame() override { ++firsts; }
    void onFrame() override { ++frames; }
    void onLateFrame() override { ++lates; }
    void onPhysicsStep() override { ++steps; }
    void Call() { ++calls; }
    Routine Steps() {
        for (;;) {
            ++routineSteps;
            co_await nextFrame();
        }
    }
    static void describe(TypeBuilder<Ticker>& t) { t.op("Call", &Ticker::Call); }
};

// Counts the hooks a module gets.
class HookCounter : public Module {
public:
    int begins = 0, overlays = 0, draws = 0, ends = 0, lateHooks = 0, physics = 0;
    double overlaySeconds = 0;
    ModuleSlot slot() const override { return ModuleSlot::Ads; }
    void beginFrame() override { ++begins; }
    void physicsStep(double) override { ++physics; }
    void afterLateFrame() override { ++lateHooks; }
    void suspendedFrame(double s) override {
        ++overlays;
        overlaySeconds += s;
    }
    void draw() override { ++draws; }
    void endFrame() override { ++ends; }
};

struct Snapshot {
    int firsts, frames, lates, steps, calls, routineSteps;
    double time, unscaled, scale;
    uint64_t frame;
    float tweenX;
    bool operator==(const Snapshot&) const = default;
};

class Suspended : public ::testing::Test {
protected:
    void SetUp() override {
        e.addModule(&hooks);
        Tweens::of(e);
        e.registerScene("A", [this] {
            ticker = e.world().create("ticker")->add<Ticker>();
            mover = e.world().create("mover");
        });
        e.loadSceneNow("A");
    }
    void TearDown() override { e.removeModule(&hooks); }
    Snapshot snap() {
        return {ticker->firsts,       ticker->frames,        ticker->lates,           ticker->steps,
                ticker->calls,        ticker->routineSteps,  e.time().time(),         e.time().unscaledTime(),
                e.time().timeScale(), e.time().frameCount(), mover->localPosition().x};
    }
    HookCounter hooks;
    Engine e;
    Ticker* ticker = nullptr;
    SceneObject* mover = nullptr;
};

TEST_F(Suspended, NothingOfTheWorldMovesAndItGoesOnWhereItStood) {
    ticker->invokeRepeating("Call", 0.5, 0.5);
    ticker->startRoutine(ticker->Steps());
    Tweens::moveTo(*mover, {10, 0, 0}, 2.0);
    Tweens::moveTo(*mover, {10, 0, 0}, 2.0, {.ignoreTimeScale = true});
    runFrames(e, 30);  // 0.5 s
    // A second behaviour that appears now would have its first frame while the world is held.
    e.world().create("late")->add<Ticker>();
    e.suspendWorld(this);
    e.suspendWorld(this);  // held twice by one holder: one hold
    EXPECT_TRUE(e.worldSuspended());
    const Snapshot before = snap();
    const double realBefore = e.time().realTime();
    const HookCounter hooksBefore = hooks;
    runFrames(e, 600);  // 10 s under the overlay
    EXPECT_EQ(snap(), before);
    EXPECT_TRUE(e.frameSuspended());
    EXPECT_EQ(e.world().findAny("late")->get<Ticker>()->firsts, 0);
    EXPECT_NEAR(e.time().realTime() - realBefore, 10.0, 1e-9) << "the application's clock runs on";
    EXPECT_EQ(hooks.begins - hooksBefore.begins, 600) << "input is gathered for the overlay";
    EXPECT_EQ(hooks.overlays - hooksBefore.overlays, 600);
    EXPECT_NEAR(hooks.overlaySeconds, 10.0, 1e-9) << "the overlay runs on real time";
    EXPECT_EQ(hooks.draws - hooksBefore.draws, 600);
    EXPECT_EQ(hooks.ends - hooksBefore.ends, 600);
    EXPECT_EQ(hooks.physics, hooksBefore.physics);
    EXPECT_EQ(hooks.lateHooks, hooksBefore.lateHooks);

    e.resumeWorld(this);
    EXPECT_FALSE(e.worldSuspended());
    runFrames(e, 1);
    EXPECT_FALSE(e.frameSuspended());
    EXPECT_EQ(ticker->frames, before.frames + 1);
    EXPECT_EQ(ticker->routineSteps, before.routineSteps + 1);
    EXPECT_NEAR(e.time().unscaledTime(), before.unscaled + 1.0 / 60.0, 1e-12);
    runFrames(e, 29);  // the first timed call was due at 0.5 s, the second at 1.0 s of game time
    EXPECT_EQ(ticker->calls, 2);
}

TEST_F(Suspended, ASceneLoadAskedForUnderTheHoldWaitsForTheWorldToRunAgain) {
    ticker->calls = 42;  // marks this scene's ticker
    e.suspendWorld(this);
    runFrames(e, 1);
    e.loadScene("A");
    runFrames(e, 5);
    EXPECT_EQ(e.world().findAny("ticker")->get<Ticker>()->calls, 42) << "not loaded yet";
    e.resumeWorld(this);
    runFrames(e, 1);
    EXPECT_EQ(e.world().findAny("ticker")->get<Ticker>()->calls, 0);
}

TEST_F(Suspended, TwoHoldersReleaseTheWorldOnlyWhenBothLetGo) {
    int other = 0;
    e.suspendWorld(this);
    e.suspendWorld(&other);
    e.resumeWorld(this);
    runFrames(e, 10);
    EXPECT_EQ(ticker->frames, 0);
    e.resumeWorld(&other);
    runFrames(e, 1);
    EXPECT_EQ(ticker->frames, 1);
}

TEST(SuspendedSound, SoundPausesWithTheWorldAndResumesWhereItStood) {
    Engine e;
    AudioSystem& audio = AudioSystem::of(e);
    auto* null = audio.nullBackend();
    ASSERT_NE(null, nullptr);
    runFrames(e, 1);
    EXPECT_FALSE(null->paused());
    e.suspendWorld(&e);
    runFrames(e, 1);
    EXPECT_TRUE(null->paused());
    e.resumeWorld(&e);
    runFrames(e, 1);
    EXPECT_FALSE(null->paused());
}

}  // namespace
