// A frame of the race scene drawn with the software renderer's fast paths looks like the plain
// per-pixel reference drawing of the same frame, and skipping hidden pixels changes none.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "../RaceFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBackend.h"
#include "scenes/race/MidRace.h"

using namespace eng;

namespace {

/// The first level of each theme: desert, jungle, snow.
class FastDrawing : public ::testing::TestWithParam<int> {};

TEST_P(FastDrawing, RaceFrameMatchesTheReferenceDrawing) {
    test::GameRun run;
    std::string err;
    ASSERT_TRUE(scenes::rideToMidRace(run.app(), GetParam(), 3.0, err)) << err;
    Renderer* renderer = Renderer::current();
    ASSERT_NE(renderer, nullptr);
    auto* soft = dynamic_cast<SoftwareBackend*>(&renderer->backend());
    ASSERT_NE(soft, nullptr);

    SurfacePtr fast = renderer->capture();
    soft->setSkipHidden(false);
    SurfacePtr all = renderer->capture();
    soft->setReference(true);
    SurfacePtr ref = renderer->capture();
    soft->setReference(false);
    soft->setSkipHidden(true);
    ASSERT_TRUE(fast && all && ref);

    size_t changedBySkipping = 0, farFromReference = 0, n = size_t(fast->w) * size_t(fast->h);
    for (int y = 0; y < fast->h; ++y)
        for (int x = 0; x < fast->w; ++x) {
            auto at = [&](const SurfacePtr& s) {
                return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
            };
            uint32_t a = at(fast), b = at(all), r = at(ref);
            changedBySkipping += a != b;
            int m = 0;
            for (int s = 0; s < 24; s += 8) m = std::max(m, std::abs(int((a >> s) & 255) - int((r >> s) & 255)));
            farFromReference += m > 12;
        }
    EXPECT_EQ(changedBySkipping, 0u);
    EXPECT_LE(farFromReference, n / 500) << "pixels differing from the reference by more than 12";
}

INSTANTIATE_TEST_SUITE_P(Themes, FastDrawing, ::testing::Values(1, 6, 11));

}  // namespace
