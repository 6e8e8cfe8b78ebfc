// The art's race frame drawn with the software renderer's fast paths looks like the plain
// per-pixel reference drawing of the same frame, and skipping hidden pixels changes none.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBackend.h"
#include "game/art/Showcase.h"

using namespace eng;

namespace {

class FastDrawing : public ::testing::TestWithParam<art::ThemeKind> {};

TEST_P(FastDrawing, RaceFrameMatchesTheReferenceDrawing) {
    auto renderer = Renderer::createHeadless(1280, 720);
    auto* soft = dynamic_cast<SoftwareBackend*>(&renderer->backend());
    ASSERT_NE(soft, nullptr);
    Engine e;
    e.addModule(renderer.get());
    art::ShowcaseRace race = art::buildShowcaseRace(e.world(), GetParam(), 0, 6);
    for (auto* s : race.hud.slots) s->setActive(true);
    for (int i = 0; i < 20; ++i) e.frame(1.0 / 60.0);

    SurfacePtr fast = renderer->capture();
    soft->setSkipHidden(false);
    SurfacePtr all = renderer->capture();
    soft->setReference(true);
    SurfacePtr ref = renderer->capture();
    e.removeModule(renderer.get());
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

INSTANTIATE_TEST_SUITE_P(Themes, FastDrawing,
                         ::testing::Values(art::ThemeKind::Desert, art::ThemeKind::Jungle, art::ThemeKind::Snow));

}  // namespace
