// Painting the generated art: the splash's title art (1280 x 720), the picture a window's first frame
// pays for before anything else shows. The painted pixels are checked against the first painting, so a
// faster painter must paint the same picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/art/Painter.h"
#include "game/art/TitleArt.h"

namespace {

std::vector<uint32_t> paintTitle() {
    eng::SpriteRef s =
        art::paintRaceScene(1280, 720, {art::ThemeKind::Desert, art::hex(0xE63946), "DIRT RUSH", "RACE  -  JUMP  -  WIN"});
    return s->pixels();
}

void BM_PaintTitleArt(benchmark::State& state) {
    const std::vector<uint32_t> first = paintTitle();
    for (auto _ : state) {
        std::vector<uint32_t> px = paintTitle();
        if (px != first) {
            state.SkipWithError("the painting changed between runs");
            break;
        }
        benchmark::DoNotOptimize(px.data());
    }
    // A digest of the pixels, to compare two builds' paintings (FNV-1a over the packed pixels, low bits).
    uint64_t h = 1469598103934665603ull;
    for (uint32_t v : first) h = (h ^ v) * 1099511628211ull;
    state.counters["pixels_fnv_low24"] = double(h & 0xFFFFFF);
}
BENCHMARK(BM_PaintTitleArt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
