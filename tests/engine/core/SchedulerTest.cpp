/*
 * Runs the engine frame by frame and checks when put-off work happens: named calls with a delay,
 * and routines that suspend on a wait. The fixture loads a scene holding a Recorder and a Waiter;
 * a test starts work on them, runs frames, then reads their counters. Without a given length a
 * frame is 1/60 s. The remaining tests cover random draws and calling operations by name.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Recorder.h"

using namespace eng;
using test::callLog;
using test::Recorder;
using test::runFrames;

namespace {

class Waiter : public Behaviour {
    ENGINE_BEHAVIOUR(Waiter)
public:
    double scaledDoneAt = -1, unscaledDoneAt = -1;
    int steps = 0;
    bool scheduleInFirstFrame = false;
    bool zeroCallRan = false;
    bool zeroCallRanDuringFirstFrame = false;
    bool inFirstFrame = false;

    void onFirstFrame() override {
        if (!scheduleInFirstFrame) return;
        // Raised only around the invoke, so Zero copies true if the call runs inside it instead of
        // being queued.
        inFirstFrame = true;
        invoke("Zero", 0);
        inFirstFrame = false;
    }
    void Zero() {
        zeroCallRan = true;
        zeroCallRanDuringFirstFrame = inFirstFrame;
    }
    // Both waits note their end on the unscaled clock, so the effect of the time scale can be read
    // by comparing them.
    Routine Scaled() {
        co_await wait(1.0);
        scaledDoneAt = engine().time().unscaledTime();
    }
    Routine Unscaled() {
        co_await waitUnscaled(1.0);
        unscaledDoneAt = engine().time().unscaledTime();
    }
    // Counts once when started and once for each frame it is resumed in. It has no end of its own,
    // so only the scheduler can stop it.
    Routine Counter() {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
    // invoke finds its target by this registered name, not by the C++ method.
    static void describe(TypeBuilder<Waiter>& t) { t.op("Zero", &Waiter::Zero); }
};

class Scheduling : public ::testing::Test {
protected:
    void SetUp() override {
        callLog().clear();
        // loadSceneNow runs this before it returns, so both pointers are set when a test body
        // begins.
        e.registerScene("A", [this] {
            rec = e.world().create("rec")->add<Recorder>();
            waiter = e.world().create("waiter")->add<Waiter>();
        });
        e.loadSceneNow("A");
    }
    Engine e;
    Recorder* rec = nullptr;
    Waiter* waiter = nullptr;
};

TEST_F(Scheduling, TimeScaleStretchesGameTimeWaitsButNotUnscaledOnes) {
    e.time().setTimeScale(0.4);
    waiter->startRoutine(waiter->Scaled());
    waiter->startRoutine(waiter->Unscaled());
    runFrames(e, 300, 0.01);  // 3 s of real time
    // One game second at scale 0.4 takes 1 / 0.4 = 2.5 real seconds. A wait can end only on a
    // frame, hence a tolerance just above one 0.01 s frame.
    EXPECT_NEAR(waiter->scaledDoneAt, 2.5, 0.011);
    EXPECT_NEAR(waiter->unscaledDoneAt, 1.0, 0.011);
    e.time().setTimeScale(-1);
    EXPECT_EQ(e.time().timeScale(), 0.4) << "a negative scale is refused";
}

TEST_F(Scheduling, ZeroDelayCallRunsAfterTheFirstFramePassNotInsideIt) {
    waiter->scheduleInFirstFrame = true;
    runFrames(e, 1);
    EXPECT_TRUE(waiter->zeroCallRan);
    EXPECT_FALSE(waiter->zeroCallRanDuringFirstFrame);
}

TEST_F(Scheduling, TimedCallsOnceRepeatingAndCancelled) {
    rec->invoke("Ping", 0.5);
    runFrames(e, 29);  // 0.483 s
    EXPECT_EQ(rec->pings, 0);
    // Thirty frames add up to about 0.5 s, where rounding could fall either way; the 31st brings
    // the clock to 0.517 s, clearly past it.
    runFrames(e, 2);
    EXPECT_EQ(rec->pings, 1);
    rec->pings = 0;
    rec->invokeRepeating("Ping", 0.1, 0.25);
    runFrames(e, 60);  // 1 s: calls at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(rec->pings, 4);
    EXPECT_TRUE(rec->isInvoking("Ping"));
    rec->cancelInvoke("Ping");
    EXPECT_FALSE(rec->isInvoking("Ping"));
    runFrames(e, 60);
    EXPECT_EQ(rec->pings, 4);
    rec->invoke("NoSuchOperation", 0);
    EXPECT_FALSE(rec->isInvoking("NoSuchOperation"));
}

TEST_F(Scheduling, TimedCallStopsWhenItsObjectIsDestroyedButNotWhenDeactivated) {
    rec->invokeRepeating("Ping", 0, 0.1);
    runFrames(e, 1);
    EXPECT_EQ(rec->pings, 1);
    rec->object().setActive(false);
    runFrames(e, 12);
    EXPECT_GT(rec->pings, 1) << "timed calls keep running on an inactive object";
    // Keeps the Recorder readable after its object is destroyed, so its count can still be
    // compared.
    InstanceRef<Recorder> keep(rec);
    e.world().destroy(&rec->object());
    runFrames(e, 1);
    int pings = keep->pings;
    runFrames(e, 30);
    EXPECT_EQ(keep->pings, pings);
    // The repeating call is gone from the queue, not merely skipped each time it falls due.
    EXPECT_EQ(e.scheduler().pendingCalls(), 0u);
}

TEST_F(Scheduling, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    waiter->startRoutine(waiter->Counter());
    EXPECT_EQ(waiter->steps, 1) << "runs at once until its first wait";
    runFrames(e, 3);
    EXPECT_EQ(waiter->steps, 4);
    waiter->object().setActive(false);
    runFrames(e, 3);
    EXPECT_EQ(waiter->steps, 4);
    waiter->object().setActive(true);
    runFrames(e, 3);
    EXPECT_EQ(waiter->steps, 4) << "a stopped routine does not come back on reactivation";
    waiter->startRoutine(waiter->Counter());
    runFrames(e, 2);
    // 4 from before, 1 at the new start and 2 frames make 7; had the first routine come back as
    // well, the count would be higher.
    EXPECT_EQ(waiter->steps, 7);
    e.world().destroy(&waiter->object());
    runFrames(e, 3);
    EXPECT_EQ(e.scheduler().runningRoutines(), 0u);
}

TEST(Random, DrawsStayInTheirRangesAndRepeatWithTheSeed) {
    Random a(7), b(7);
    bool sawLow = false, sawHighFloat = false;
    for (int i = 0; i < 100000; ++i) {
        int v = a.range(3, 6);
        // Whole draws leave out the upper bound, so 3 to 6 gives 3, 4 or 5; real draws may reach
        // theirs.
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        ASSERT_EQ(v, b.range(3, 6));
        float f = a.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        // The result is unused, but b must draw as often as a or the two sequences fall out of
        // step and the next comparison fails.
        b.range(0.0f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty or reversed range gives the first bound.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 2), 5);
    // Extreme bounds do not overflow.
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int.
        int v = a.range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
    // The upper bound of a real draw can come out: over 2^24 steps, 1.0 is one of them.
    Random c(1);
    // With a chance of about 1 in 16.8 million per draw, 40 million draws should hit 1.0 two or
    // three times. The fixed seed makes the outcome repeatable.
    for (int i = 0; i < 40000000 && !sawHighFloat; ++i) sawHighFloat = c.value() == 1.0f;
    EXPECT_TRUE(sawHighFloat);
}

TEST(Operations, NamedOperationsAcceptTheirArgumentKinds) {
    Engine e;
    auto* r = e.world().create("o")->add<Recorder>();
    EXPECT_TRUE(r->call("Add", OpArg{3}));
    EXPECT_TRUE(r->call("Add", OpArg{2.0f}));
    EXPECT_TRUE(r->call("Add", OpArg{std::string("4")}));
    // The whole number, the real and the text all reach Add as numbers: 3 + 2 + 4 = 9.
    EXPECT_EQ(r->pings, 9);
    EXPECT_FALSE(r->call("Missing"));
    EXPECT_TRUE(r->object().sendMessage("Ping"));
    EXPECT_EQ(r->pings, 10);
    EXPECT_NE(TypeRegistry::find("Recorder"), nullptr);
}

// A behaviour that learns the names of some operations at run time.
class Answerer : public Behaviour {
    ENGINE_BEHAVIOUR(Answerer)
public:
    std::vector<std::string> known;
    std::vector<std::string> heard;

protected:
    // Asked of the instance, so the answer can change whenever known does; callAnswered then
    // carries out the names accepted here.
    bool answersOp(const std::string& op) const override {
        return std::find(known.begin(), known.end(), op) != known.end();
    }
    void callAnswered(const std::string& op, const OpArg& a) override { heard.push_back(op + detail::opArgString(a)); }
};

TEST(Operations, OperationsAnInstanceAnswersAreCalledTimedAndSentLikeTheClasssOwn) {
    Engine e;
    Answerer* a = nullptr;
    e.registerScene("A", [&] { a = e.world().create("o")->add<Answerer>(); });
    e.loadSceneNow("A");
    // Filled after the object exists, so the name cannot come from anything registered for the
    // class.
    a->known = {"Open_Page"};
    EXPECT_TRUE(a->hasOp("Open_Page"));
    EXPECT_FALSE(a->hasOp("Open_Other"));
    EXPECT_TRUE(a->call("Open_Page", OpArg{std::string("1")}));
    EXPECT_FALSE(a->call("Open_Other"));
    EXPECT_TRUE(a->object().sendMessage("Open_Page"));
    EXPECT_FALSE(a->object().sendMessage("Open_Other"));
    a->invoke("Open_Page", 0.1);
    a->invoke("Open_Other", 0.1);  // refused with an error line, as for a class without it
    runFrames(e, 10);
    // In order: the direct call with its argument "1" appended, the message, and the timed call,
    // due at 0.1 s within the 0.167 s that ten frames cover.
    EXPECT_EQ(a->heard, (std::vector<std::string>{"Open_Page1", "Open_Page", "Open_Page"}));
}

}  // namespace
