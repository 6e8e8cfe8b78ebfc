// How long the game's clips take to synthesise (they are made on first use, at scene start), what the
// mixer costs for a second of a busy race (the device's audio thread pays it), and the per-frame cost of
// a busy tween list.
#include <benchmark/benchmark.h>

#include "audio/GameSounds.h"
#include "audio/MusicLoops.h"
#include "audio/SoundEffects.h"
#include "engine/audio/Mixer.h"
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

// One second of a six-rider race's mix: the music, three engines of three layers each, and two
// effects, through the limiter, in 1024-frame blocks as a device asks for them.
static void BM_MixerRaceSecond(benchmark::State& s) {
    using game::GameSounds;
    eng::Mixer m(44100);
    eng::VoiceId id = 1;
    m.play(id++, {GameSounds::raceMusic(), 0.9f, true, 1, "", eng::AudioGroup::Music});
    for (int bike = 0; bike < 3; ++bike)
        for (auto* layer : {&GameSounds::engineIdle, &GameSounds::engineLow, &GameSounds::engineHigh})
            m.play(id++, {(*layer)(), 0.3f, true, 1.3f, "", eng::AudioGroup::Engine, 0.3f * float(bike - 1)});
    std::vector<float> block(2 * 1024);
    for (auto _ : s) {
        m.play(id++, {GameSounds::crash(), 0.7f, false});
        m.play(id++, {GameSounds::landing(), 0.7f, false});
        for (int f = 0; f < 44100; f += 1024) m.render(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixerRaceSecond)->Unit(benchmark::kMillisecond);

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
