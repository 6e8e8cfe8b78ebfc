// Drawing cost of a frame of the race scene "GameScene" at 1280 x 720 with the software renderer on
// one core: six racers mid-race on a fixed seed, particles, the full interface and the controls. Also
// reports the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "engine/render/Renderer.h"
#include "race/RaceAutopilot.h"
#include "scenes/HeadlessGame.h"
#include "scenes/race/MidRace.h"

namespace {

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The race scene, headless, ridden to mid-race.
struct RaceShot {
    scenes::HeadlessGame game{DR_ASSETS_DIR, "renderbench"};
    bool ok = false;
    explicit RaceShot(int level) {
        std::string err;
        ok = scenes::rideToMidRace(game.app(), level, 3.0, err);
        if (!ok) std::fprintf(stderr, "RenderBench: %s\n", err.c_str());
    }
};

// Levels 1, 6 and 11: the first of the desert, jungle and snow themes.
void raceFrame(benchmark::State& state, bool simulate) {
    RaceShot shot(int(state.range(0)));
    eng::Renderer* renderer = eng::Renderer::current();
    if (!shot.ok || !renderer) {
        state.SkipWithError("the race scene did not start");
        return;
    }
    RaceAutopilot pilot(shot.game.app().driver());
    renderer->drawEachFrame = simulate;  // headless runs draw only when asked
    for (auto _ : state) {
        if (simulate) {
            pilot.step();
            shot.game.app().driver().frames(1);  // the whole frame: the race, particles, drawing
        } else {
            renderer->renderFrame();
        }
    }
    state.counters["drawables"] = double(renderer->lastStats().drawables);
    state.counters["triangles"] = double(renderer->lastStats().triangles);
    state.counters["peakRssMB"] = peakRssMb();
}

void BM_DrawRaceFrame(benchmark::State& state) { raceFrame(state, false); }
void BM_FullRaceFrame(benchmark::State& state) { raceFrame(state, true); }

}  // namespace

BENCHMARK(BM_DrawRaceFrame)->Arg(1)->Arg(6)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRaceFrame)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
