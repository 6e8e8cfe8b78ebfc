// Drawing cost of a race frame at 1280 x 720 with the software renderer on one core: six bikes,
// particles, the full interface and the controls. Also reports the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/art/Showcase.h"

namespace {

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void raceFrame(benchmark::State& state, bool simulate) {
    auto renderer = eng::Renderer::createHeadless(1280, 720);
    eng::Engine e;
    e.addModule(renderer.get());
    art::ShowcaseRace race = art::buildShowcaseRace(e.world(), art::ThemeKind(state.range(0)), 0, 6);
    for (auto* s : race.hud.slots) s->setActive(true);
    race.hud.stuntButton->object().setActive(true);
    for (int i = 0; i < 60; ++i) e.frame(1.0 / 60.0);  // particles reach their steady count
    for (auto _ : state) {
        if (simulate)
            e.frame(1.0 / 60.0);  // the whole frame: behaviours, particles, drawing
        else
            renderer->renderFrame();
    }
    state.counters["drawables"] = double(renderer->lastStats().drawables);
    state.counters["triangles"] = double(renderer->lastStats().triangles);
    state.counters["peakRssMB"] = peakRssMb();
    e.removeModule(renderer.get());
}

void BM_DrawRaceFrame(benchmark::State& state) { raceFrame(state, false); }
void BM_FullRaceFrame(benchmark::State& state) { raceFrame(state, true); }

}  // namespace

BENCHMARK(BM_DrawRaceFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRaceFrame)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
