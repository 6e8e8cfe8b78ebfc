// How long the game's clips take to synthesise (they are made on first use, at scene start), and the
// per-frame cost of a busy tween list.
#include <benchmark/benchmark.h>

#include "audio/MusicLoops.h"
#include "audio/SoundEffects.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

static void BM_MenuMusic(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(game::MusicLoops::menu());
}
BENCHMARK(BM_MenuMusic)->Unit(benchmark::kMillisecond);

static void BM_RaceMusic(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(game::MusicLoops::race());
}
BENCHMARK(BM_RaceMusic)->Unit(benchmark::kMillisecond);

static void BM_Effects(benchmark::State& s) {
    for (auto _ : s) {
        benchmark::DoNotOptimize(game::SoundEffects::click());
        benchmark::DoNotOptimize(game::SoundEffects::engineIdle());
        benchmark::DoNotOptimize(game::SoundEffects::engineLow());
        benchmark::DoNotOptimize(game::SoundEffects::engineHigh());
        benchmark::DoNotOptimize(game::SoundEffects::raceWon());
        benchmark::DoNotOptimize(game::SoundEffects::raceLost());
        benchmark::DoNotOptimize(game::SoundEffects::crash());
        benchmark::DoNotOptimize(game::SoundEffects::connectChime());
        benchmark::DoNotOptimize(game::SoundEffects::countBeep());
        benchmark::DoNotOptimize(game::SoundEffects::goBeep());
        benchmark::DoNotOptimize(game::SoundEffects::stuntStart());
        benchmark::DoNotOptimize(game::SoundEffects::stuntLanded());
        benchmark::DoNotOptimize(game::SoundEffects::coin());
        benchmark::DoNotOptimize(game::SoundEffects::booster());
        benchmark::DoNotOptimize(game::SoundEffects::respawn());
        benchmark::DoNotOptimize(game::SoundEffects::landing());
    }
}
BENCHMARK(BM_Effects)->Unit(benchmark::kMillisecond);

// 200 objects pulsing (ping-pong scale tweens): one frame of the tween module.
static void BM_TweenFrame(benchmark::State& s) {
    eng::Engine e;
    for (int i = 0; i < 200; ++i)
        eng::Tweens::scaleBy(*e.world().create("o"), {1.3f, 1.3f, 1}, 0.3,
                             {.ease = eng::Ease::OutBack, .loop = eng::TweenLoop::PingPong});
    auto& tweens = eng::Tweens::of(e);
    for (auto _ : s) tweens.afterLateFrame();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
