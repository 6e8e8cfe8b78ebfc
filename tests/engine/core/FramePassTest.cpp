#include <gtest/gtest.h>

#include "Recorder.h"

using namespace eng;
using test::runFrames;

namespace {

// A class without any step of its own, and subclasses that add one.
class Quiet : public Behaviour {
    ENGINE_BEHAVIOUR(Quiet)
public:
    int made = 0;
    void onCreate() override { ++made; }
};

class TickingQuiet : public Quiet {
    ENGINE_BEHAVIOUR(TickingQuiet)
public:
    int frames = 0;
    void onFrame() override { ++frames; }
};

class LateAndPhysics : public Quiet {
    ENGINE_BEHAVIOUR(LateAndPhysics)
public:
    int lates = 0, steps = 0;
    void onLateFrame() override { ++lates; }
    void onPhysicsStep() override { ++steps; }
};

// Inherits its step from a declared base and declares itself too.
class TickingTwice : public TickingQuiet {
    ENGINE_BEHAVIOUR(TickingTwice)
};

// Overrides a step but never declares itself: it would share its base's name and passes.
class Undeclared : public Quiet {
public:
    void onFrame() override {}
};

template <class T>
concept Addable = requires(SceneObject& o) {
    o.add<T>();
};

static_assert(DeclaredBehaviour<Quiet> && DeclaredBehaviour<TickingQuiet> && DeclaredBehaviour<TickingTwice>);
static_assert(!DeclaredBehaviour<Undeclared>, "an undeclared subclass is not a declared behaviour");
static_assert(Addable<TickingQuiet> && !Addable<Undeclared>, "adding an undeclared subclass does not compile");
static_assert(detail::passSet<void (Behaviour::*)(), void (Behaviour::*)(), void (Behaviour::*)()>() == 0);

TEST(FramePasses, EachClassTakesThePassesItsTypeOverrides) {
    struct Case {
        const char* name;
        PassSet passes;
        PassSet expected;
    };
    const Case cases[] = {
        {"Quiet", Quiet().passes(), 0},
        {"TickingQuiet", TickingQuiet().passes(), passBit(Pass::Frame)},
        {"TickingTwice", TickingTwice().passes(), passBit(Pass::Frame)},
        {"LateAndPhysics", LateAndPhysics().passes(), passBit(Pass::LateFrame) | passBit(Pass::Physics)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.passes, c.expected) << c.name;
}

TEST(FramePasses, ASubclassWithAFrameStepRunsAfterItsStepLessBaseHasRun) {
    {
        // The base runs first, in an earlier engine, and has no frame step to run.
        Engine e;
        auto* q = e.world().create("quiet")->add<Quiet>();
        runFrames(e, 5);
        EXPECT_EQ(q->made, 1);
    }
    Engine e;
    auto* base = e.world().create("base")->add<Quiet>();
    auto* sub = e.world().create("sub")->add<TickingQuiet>();
    auto* deeper = e.world().create("deeper")->add<TickingTwice>();
    auto* both = e.world().create("both")->add<LateAndPhysics>();
    runFrames(e, 10);
    EXPECT_EQ(base->made, 1);
    EXPECT_EQ(sub->frames, 10);
    EXPECT_EQ(deeper->frames, 10);
    EXPECT_EQ(both->lates, 10);
    EXPECT_GT(both->steps, 0);
}

}  // namespace
