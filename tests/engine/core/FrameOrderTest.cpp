// The order of the stages of one frame is a contract (docs/ARCHITECTURE.md, "The frame"): this test
// records every stage of a frame and compares it with that order.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Camera.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/tween/Tweens.h"

using namespace eng;
using test::callLog;

namespace {

void note(const char* stage) { callLog().push_back(stage); }

// Stands in for the module of one slot and notes the hook that slot's module works in.
class SlotModule : public Module {
public:
    enum class Hook { Begin, AfterFrame, Draw, End };
    SlotModule(ModuleSlot slot, Hook hook, const char* stage) : slot_(slot), hook_(hook), stage_(stage) {}
    ModuleSlot slot() const override { return slot_; }
    void beginFrame() override { at(Hook::Begin); }
    void afterFrameSteps() override { at(Hook::AfterFrame); }
    void draw() override { at(Hook::Draw); }
    void endFrame() override { at(Hook::End); }

private:
    void at(Hook h) {
        if (h == hook_) note(stage_);
    }
    ModuleSlot slot_;
    Hook hook_;
    // Only the pointer is kept, so the text must outlive the module; the test passes string
    // literals.
    const char* stage_;
};

// A body resting in the ground, so its first physics step delivers a contact.
class Stages : public Behaviour {
    ENGINE_BEHAVIOUR(Stages)
public:
    // Both requests stay off through the opening frame and are switched on by the test before the
    // recorded one.
    bool loadScene = false;
    SceneObject* victim = nullptr;

    void onFirstFrame() override {
        // The name has to match the operation that describe registers below.
        invokeRepeating("Timed", 0, 1.0 / 60.0);
        startRoutine(Steps());
        Tweens::value(&object(), 0, 1, 100, {}, [](double) { note("tweens"); });
    }
    void onPhysicsStep() override { note("physics step"); }
    void onContactBegin(const Contact2D&) override { note("contact delivery"); }
    void onFrame() override {
        note("frame");
        // This only requests the load: "scene load" is expected as the last entry, long after
        // "frame".
        if (loadScene) Engine::current().loadScene("Next");
    }
    void onLateFrame() override {
        note("late frame");
        // The object outlives this call; its onDestroy is expected only after drawing.
        if (victim) Engine::current().world().destroy(victim);
    }
    void Timed() { note("timed call"); }
    Routine Steps() {
        // The routine suspends before it notes anything, so starting it logs nothing and each
        // later resumption logs one entry.
        for (;;) {
            co_await nextFrame();
            note("routine");
        }
    }
    static void describe(TypeBuilder<Stages>& t) { t.op("Timed", &Stages::Timed); }
};

class Newcomer : public Behaviour {
    ENGINE_BEHAVIOUR(Newcomer)
public:
    void onFirstFrame() override { note("first frame"); }
};

class Victim : public Behaviour {
    ENGINE_BEHAVIOUR(Victim)
public:
    void onDestroy() override { note("deferred destroy"); }
};

TEST(FrameOrder, EveryStageRunsInTheDocumentedOrderWhateverOrderTheModulesWereAddedIn) {
    Engine e;
    // Added in the reverse of their slots: the slots, not the install order, must place them.
    using H = SlotModule::Hook;
    e.addModule(std::make_unique<SlotModule>(ModuleSlot::Audio, H::End, "audio"));
    e.addModule(std::make_unique<SlotModule>(ModuleSlot::Drawing, H::Draw, "drawing"));
    Tweens::of(e);
    e.addModule(std::make_unique<SlotModule>(ModuleSlot::Animation, H::AfterFrame, "animation"));
    Physics2D::install(e);
    e.addModule(std::make_unique<SlotModule>(ModuleSlot::PointerBridge, H::Begin, "pointer bridge"));
    e.addModule(std::make_unique<SlotModule>(ModuleSlot::Input, H::Begin, "input"));
    Stages* stages = nullptr;
    e.registerScene("First", [&] {
        auto& w = e.world();
        // The ball's lowest point is at 0.6 - 0.5 = 0.1, already inside the ground box around the
        // origin, so contact does not depend on the ball falling first.
        w.create("Ground")->add<BoxCollider2D>()->size = {20, 1};
        auto* ball = w.create("Ball");
        ball->setPosition({0, 0.6f, 0});
        ball->add<RigidBody2D>();
        ball->add<CircleCollider2D>()->radius = 0.5f;
        stages = ball->add<Stages>();
        w.create("Victim")->add<Victim>();
    });
    e.registerScene("Next", [] { note("scene load"); });
    // The scene must be loaded before going on, because its setup function is what assigns stages.
    ASSERT_TRUE(e.loadSceneNow("First"));

    // The first frame of 1/60 s holds no physics step; the second holds exactly one.
    e.frame(1.0 / 60.0);
    // Stages has already had its onFirstFrame, so a new object made between the frames supplies
    // the "first frame" entry.
    e.world().create("Late")->add<Newcomer>();
    stages->loadScene = true;
    stages->victim = e.world().find("Victim");
    // Clearing after the opening frame and the setup leaves only the second frame's entries in the
    // log.
    callLog().clear();
    e.frame(1.0 / 60.0);

    const std::vector<std::string> documented = {
        "input",  "pointer bridge", "first frame",      "physics step", "contact delivery",
        "frame",  "animation",      "timed call",       "routine",      "late frame",
        "tweens", "drawing",        "deferred destroy", "audio",        "scene load",
    };
    // Comparing whole lists catches a missing or repeated stage as well as a misplaced one.
    EXPECT_EQ(callLog(), documented);
}

// The order test proves that slots place the modules; this one ties the two real modules to the
// slots they must report.
TEST(FrameOrder, TheEngineModulesSitInTheirSlots) {
    Engine e;
    EXPECT_EQ(Physics2D::install(e).slot(), ModuleSlot::Physics);
    EXPECT_EQ(Tweens::of(e).slot(), ModuleSlot::Tweens);
}

TEST(WorldCheck, AWorldThatCreatesActivatesAndDestroysStaysConsistent) {
    Engine e;
    auto& w = e.world();
    std::vector<SceneObject*> objs;
    for (int i = 0; i < 20; ++i) {
        // Every third object after the first becomes a child of the one made just before it: o3
        // goes under o2, o6 under o5. The others, o0 included, get no parent.
        auto* o = w.create("o" + std::to_string(i), i % 3 ? nullptr : (objs.empty() ? nullptr : objs.back()));
        o->add<test::Recorder>();
        if (i % 2) o->add<Camera>();
        objs.push_back(o);
    }
    test::runFrames(e, 2);
    EXPECT_TRUE(w.validate().empty());
    // Indices 0, 4, 8, 12 and 16 are deactivated, then 1, 6, 11 and 16 destroyed. The sets overlap
    // on purpose-built cases: o16 is both inactive and destroyed, and o11 is destroyed while it
    // has the inactive child o12.
    for (size_t i = 0; i < objs.size(); i += 4) objs[i]->setActive(false);
    for (size_t i = 1; i < objs.size(); i += 5) w.destroy(objs[i]);
    // Destruction is deferred, so a frame has to run before the world is checked again.
    test::runFrames(e, 1);
    const auto faults = w.validate();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
