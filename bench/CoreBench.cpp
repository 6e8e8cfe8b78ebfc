// The frame loop's own cost: behaviours with empty steps, pending timed calls and running routines,
// and the cost of loading a scene of 1,000 objects.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Idle : public eng::Behaviour {
    ENGINE_BEHAVIOUR(Idle)
public:
    void onFrame() override {}
    void Later() {}
    eng::Routine Loop() {
        // The loop has no exit: each resume goes straight back to waiting for the next frame, so a
        // started routine costs one resume a frame and stays in the running count.
        for (;;) co_await eng::nextFrame();
    }
    // Gives the scheduler's by-name call something to find: the text here must match the one
    // passed to invoke below.
    static void describe(eng::TypeBuilder<Idle>& t) { t.op("Later", &Idle::Later); }
};

void buildScene(eng::Engine& e, int objects) {
    for (int i = 0; i < objects; ++i) e.world().create("o" + std::to_string(i))->add<Idle>();
}

void BM_FramePerBehaviour(benchmark::State& state) {
    eng::Engine e;
    e.registerScene("S", [&] { buildScene(e, 1000); });
    e.loadSceneNow("S");
    auto all = e.world().findAllOfType<Idle>();
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->invoke("Later", 1e9);  // pending, never due
        // Only the first 100 of the 1,000 objects run a routine, while all of them hold a pending
        // call.
        if (i < 100) all[i]->startRoutine(all[i]->Loop());
    }
    // One frame outside the timed loop keeps first-frame work out of the figure.
    e.frame(1.0 / 60.0);
    for (auto _ : state) e.frame(1.0 / 60.0);
    // The inverted rate is elapsed seconds divided by behaviour frames: a 50 us frame over 1,000
    // behaviours gives 50 ns.
    state.counters["ns_per_behaviour_frame"] = benchmark::Counter(
        double(state.iterations()) * 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pending_calls"] = double(e.scheduler().pendingCalls());
    state.counters["routines"] = double(e.scheduler().runningRoutines());
}
BENCHMARK(BM_FramePerBehaviour)->Unit(benchmark::kMicrosecond);

void BM_SceneLoad1000(benchmark::State& state) {
    eng::Engine e;
    e.registerScene("S", [&] { buildScene(e, 1000); });
    // The engine outlives the iterations, so from the second on a load replaces a scene that is
    // already there.
    for (auto _ : state) e.loadSceneNow("S");
}
BENCHMARK(BM_SceneLoad1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
