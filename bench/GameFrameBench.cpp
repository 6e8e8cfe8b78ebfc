// Drawing cost of the race scene "GameScene" mid-race with the software renderer on one core, at
// 1280 x 720 and 2560 x 1440, beside four plain fills of the same size: six racers on level 10 (seed 1,
// the player on the autopilot for 6 s), particles, the full interface and the controls. Also reports
// the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"
#include "race/RaceStartOptions.h"
#include "scenes/SceneList.h"

namespace {

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct MidRace {
    std::filesystem::path dir;
    std::unique_ptr<eng::App> app;
    std::unique_ptr<RaceAutopilot> pilot;
    bool ok = false;
    MidRace(int level, int width, int height) {
        dir = std::filesystem::temp_directory_path() / ("dirtrush-framebench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        eng::AppConfig cfg;
        cfg.headless = true;
        cfg.seed = 1;
        cfg.dataDir = dir;
        cfg.dataFolder = "dirt-rush";
        cfg.assetsDir = DR_ASSETS_DIR;
        cfg.screenWidth = width;
        cfg.screenHeight = height;
        app = std::make_unique<eng::App>(cfg);
        scenes::registerAll(*app);
        auto& o = raceStartOptions();
        o.mode = GameManager::playVs::sixPlayers;
        o.level = level;
        o.bike = 0;
        eng::Prefs::setString("help", "false");
        std::string err;
        if (!app->driver().load("GameScene", err)) {
            std::fprintf(stderr, "GameFrameBench: %s\n", err.c_str());
            return;
        }
        app->driver().frames(3);
        if (!RaceManager::_instance) return;
        RaceManager::_instance->StartRace();
        pilot = std::make_unique<RaceAutopilot>(app->driver());
        for (int i = 0; i < 360; ++i) {  // 6 s at 60 frames a second: the countdown is over
            pilot->step();
            app->driver().frames(1);
        }
        ok = true;
    }
    ~MidRace() {
        pilot.reset();
        app.reset();
        raceStartOptions() = {};
        std::filesystem::remove_all(dir);
    }
};

void BM_DrawGameFrame(benchmark::State& state) {
    MidRace race(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    eng::Renderer* renderer = eng::Renderer::current();
    if (!race.ok || !renderer) {
        state.SkipWithError("the race scene did not start");
        return;
    }
    renderer->renderFrame();  // what one frame finds out for the next is found
    for (auto _ : state) renderer->renderFrame();
    // DR_BENCH_SHOT=FILE.png keeps the frame, to compare the pixels of two builds.
    if (const char* shot = std::getenv("DR_BENCH_SHOT")) renderer->screenshot(shot);
    state.counters["drawables"] = double(renderer->lastStats().drawables);
    state.counters["culled"] = double(renderer->lastStats().culled);
    state.counters["triangles"] = double(renderer->lastStats().triangles);
    state.counters["peakRssMB"] = peakRssMb();
}

// The whole frame as the game runs it: the autopilot, every behaviour, the physics, particles and
// drawing.
void BM_FullGameFrame(benchmark::State& state) {
    MidRace race(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    eng::Renderer* renderer = eng::Renderer::current();
    if (!race.ok || !renderer) {
        state.SkipWithError("the race scene did not start");
        return;
    }
    renderer->drawEachFrame = true;
    for (auto _ : state) {
        race.pilot->step();
        race.app->driver().frames(1);
    }
    state.counters["culled"] = double(renderer->lastStats().culled);
}

// The floor a drawn frame is measured against: four plain opaque fills of a target of the same size
// with the rasteriser's own fill (the sky, two backdrop layers and the ground, each drawn once).
void BM_PlainFills(benchmark::State& state) {
    const int w = int(state.range(1)), h = int(state.range(2));
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    eng::SoftRaster raster;
    raster.setTarget(pixels.data(), w, h, w);
    uint32_t c = 0;
    for (auto _ : state) {
        for (int k = 0; k < 4; ++k) raster.clear(c += 0x010203u);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

// DR_BENCH_ITERATIONS=N runs each case exactly N times, for instruction counts under callgrind
// (valgrind --tool=callgrind --toggle-collect='*Renderer::renderFrame*').
int main(int argc, char** argv) {
    const char* fixed = std::getenv("DR_BENCH_ITERATIONS");
    // Level 10 at 1280 x 720 and at 2560 x 1440; the plain fills beside each size.
    for (auto* b : {benchmark::RegisterBenchmark("BM_PlainFills", BM_PlainFills),
                    benchmark::RegisterBenchmark("BM_DrawGameFrame", BM_DrawGameFrame),
                    benchmark::RegisterBenchmark("BM_FullGameFrame", BM_FullGameFrame)}) {
        b->Args({10, 1280, 720})->Args({10, 2560, 1440})->Unit(benchmark::kMillisecond);
        if (fixed && std::atoi(fixed) > 0) b->Iterations(std::atoi(fixed));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
