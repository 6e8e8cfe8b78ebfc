// The software renderer's fast paths (queued passes that skip hidden pixels, word fills, runs of one
// colour on shaded spans, fixed-point stepping) against its plain per-pixel reference mode.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/render/SoftwareBackend.h"

using namespace eng;

namespace {

enum class Mode { Reference, FastAll, FastSkipping };

struct Picture {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
};

Picture readBack(SoftwareBackend& b) {
    SDL_Surface* s = b.readPixels();
    Picture p;
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        p.px.insert(p.px.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

struct Diff {
    int maxChannel = 0;
    size_t over = 0;  // pixels differing by more than the tolerance
};

Diff compare(const Picture& a, const Picture& b, int tolerance) {
    Diff d;
    for (size_t i = 0; i < a.px.size() && i < b.px.size(); ++i) {
        int m = 0;
        for (int s = 0; s < 24; s += 8)
            m = std::max(m, std::abs(int((a.px[i] >> s) & 255) - int((b.px[i] >> s) & 255)));
        d.maxChannel = std::max(d.maxChannel, m);
        d.over += m > tolerance;
    }
    return d;
}

// Layers like a race backdrop (sky, hill bands reaching below the view, ground), translucent shapes,
// shaded slivers, textures stretched, shrunk and repeated, and corners far outside the view.
void drawScene(RenderBackend& b, uint64_t seed) {
    std::mt19937 rnd{uint32_t(seed)};
    auto f = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rnd); };
    auto col = [&](int alphaLo) {
        return packRGBA(int(rnd() % 256), int(rnd() % 256), int(rnd() % 256),
                        alphaLo + int(rnd() % unsigned(256 - alphaLo)));
    };
    const int W = b.width(), H = b.height();
    b.setClip(nullptr);
    b.fillVerticalGradient({0, 0, W, H}, packRGBA(60, 140, 220), packRGBA(250, 230, 190));
    for (int layer = 0; layer < 3; ++layer) {
        // A band under a wavy profile down to far below the view, shaded top to bottom.
        std::vector<DrawVertex> v;
        std::vector<int> idx;
        const float base = float(H) * (0.3f + 0.2f * float(layer));
        const uint32_t top = col(255), bottom = col(255);  // opaque
        int n = 0;
        for (float x = -40; x <= float(W) + 40; x += f(20, 70), ++n) {
            v.push_back({x, base + f(-30, 30), top});
            v.push_back({x, float(H) * 4, bottom});
        }
        for (int i = 0; i + 1 < n; ++i)
            idx.insert(idx.end(), {2 * i, 2 * i + 2, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 1});
        b.drawTriangles(v.data(), v.size(), idx.data(), idx.size(), {});
    }
    auto tex = std::make_shared<Sprite>();
    tex->width = 13;
    tex->height = 7;
    for (int i = 0; i < tex->width * tex->height; ++i)
        tex->pixels().push_back(i % 3 == 0 ? 0xffffffffu : i % 5 == 0 ? 0u : col(0));
    for (int k = 0; k < 60; ++k) {
        const int kind = int(rnd() % 4);
        const float cx = f(-50, float(W) + 50), cy = f(-50, float(H) + 50), r = f(2, 120);
        DrawVertex v[4];
        // Shading as the art has it: corner colours near one another.
        const uint32_t shade = kind == 0 ? col(255) : col(0);
        for (int c = 0; c < 3; ++c) {
            uint32_t near = shade;
            for (int s = 0; s < 24; s += 8)
                near = (near & ~(255u << s)) |
                       uint32_t(std::clamp(int((shade >> s) & 255) + int(rnd() % 61) - 30, 0, 255)) << s;
            v[c] = {cx + f(-r, r), cy + f(-r, r), near, f(-2, 3), f(-2, 3)};
        }
        if (kind == 1) v[1].color = v[2].color = v[0].color;  // flat, maybe translucent
        if (kind == 3) v[0].x = f(-1e9f, 1e9f);  // a corner far off the view
        SpriteRef t = kind == 2 ? tex : SpriteRef{};
        if (kind == 2) v[1].color = v[2].color = v[0].color;  // one tint, as sprites have
        b.drawTriangles(v, 3, nullptr, 0, t);
    }
    // An axis-aligned tinted sprite inside its texture and a clipped pass on top.
    DrawVertex q[4] = {{100, 80, 0xc080ffffu, 0, 0},
                       {300, 80, 0xc080ffffu, 1, 0},
                       {300, 200, 0xc080ffffu, 1, 1},
                       {100, 200, 0xc080ffffu, 0, 1}};
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    b.drawTriangles(q, 4, quad, 6, tex);
    PixelRect clip{W / 4, H / 4, W / 2, H / 2};
    b.setClip(&clip);
    DrawVertex big[3] = {{-100, -100, packRGBA(20, 200, 40)},
                         {float(W) * 2, 0, packRGBA(20, 200, 40)},
                         {0, float(H) * 2, packRGBA(20, 200, 40)}};
    b.drawTriangles(big, 3, nullptr, 0, {});
    b.setClip(nullptr);
    b.flush();
}

Picture render(Mode m, uint64_t seed) {
    SoftwareBackend b(320, 200);
    b.setReference(m == Mode::Reference);
    b.setSkipHidden(m == Mode::FastSkipping);
    drawScene(b, seed);
    return readBack(b);
}

TEST(SoftRasterFastPaths, SkippingHiddenPixelsChangesNoPixel) {
    for (uint64_t seed : {1u, 2u, 3u, 42u, 977u}) {
        Picture all = render(Mode::FastAll, seed), skipping = render(Mode::FastSkipping, seed);
        ASSERT_EQ(all.px.size(), size_t(320 * 200));
        Diff d = compare(all, skipping, 0);
        EXPECT_EQ(d.over, 0u) << "seed " << seed << ", largest difference " << d.maxChannel;
    }
}

TEST(SoftRasterFastPaths, FastPathsMatchThePerPixelReference) {
    // Shaded opaque spans are filled in runs of one colour and textures step in fixed point, so
    // colours may differ slightly and a texel boundary may fall one pixel over; shapes may not.
    for (uint64_t seed : {1u, 2u, 3u, 42u, 977u}) {
        Picture ref = render(Mode::Reference, seed), fast = render(Mode::FastSkipping, seed);
        ASSERT_EQ(ref.px.size(), fast.px.size());
        Diff d = compare(ref, fast, 12);
        EXPECT_LE(d.over, ref.px.size() / 200) << "seed " << seed;  // at most 0.5 % of the pixels
    }
}

TEST(SoftRasterFastPaths, QueuedDrawingIsShownByReadPixelsAndDroppedByResize) {
    SoftwareBackend b(16, 16);
    b.clear(packRGBA(1, 2, 3));
    Picture p = readBack(b);  // reading flushes the queue
    ASSERT_EQ(p.px.size(), 256u);
    EXPECT_EQ(p.px[100], packRGBA(1, 2, 3));
    b.clear(packRGBA(9, 9, 9));
    b.resize(8, 8);  // what was queued for the old size is not drawn onto the new one
    b.clear(packRGBA(4, 5, 6));
    p = readBack(b);
    ASSERT_EQ(p.px.size(), 64u);
    EXPECT_EQ(p.px[10], packRGBA(4, 5, 6));
}

}  // namespace
