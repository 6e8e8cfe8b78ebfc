// A window's software frames drawn only where they changed: after every frame the surface must hold
// the picture a plain backend draws of that frame alone (to a shade), and a frame that changes nothing
// (or only what an opaque panel drawn after it hides) must be neither drawn nor copied.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/SoftwareBackend.h"

using namespace eng;

namespace {

constexpr int kW = 320, kH = 200;

// What moves from frame to frame; a frame is drawn from nothing but this.
struct Scene {
    float boxX = 40;  // an opaque box in the world pass
    float blobY = 120;  // a translucent triangle in the world pass
    float hiddenX = 150;  // a shape wholly under the panel of the overlay pass
    uint32_t boxColor = packRGBA(200, 40, 40);
    uint64_t textureVersion = 1;
    bool panel = true;
};

void quad(RenderBackend& b, float x, float y, float w, float h, uint32_t color, const SpriteRef& tex = {}) {
    const DrawVertex v[6] = {{x, y, color, 0, 0}, {x + w, y, color, 1, 0},     {x + w, y + h, color, 1, 1},
                             {x, y, color, 0, 0}, {x + w, y + h, color, 1, 1}, {x, y + h, color, 0, 1}};
    b.drawTriangles(v, 6, nullptr, 0, tex);
}

void draw(RenderBackend& b, const Scene& s, const SpriteRef& tex) {
    b.setClip(nullptr);
    b.fillVerticalGradient({0, 0, kW, kH}, packRGBA(60, 140, 220), packRGBA(250, 230, 190));
    // A hill reaching far past the view, as terrain does.
    const DrawVertex hill[6] = {{-500, 150, packRGBA(80, 160, 60)}, {900, 130, packRGBA(80, 160, 60)},
                                {900, 900, packRGBA(40, 90, 30)},   {-500, 150, packRGBA(80, 160, 60)},
                                {900, 900, packRGBA(40, 90, 30)},   {-500, 900, packRGBA(40, 90, 30)}};
    b.drawTriangles(hill, 6, nullptr, 0, {});
    quad(b, s.boxX, 60, 30.5f, 25, s.boxColor);
    const DrawVertex blob[3] = {{200, s.blobY, packRGBA(255, 255, 0, 120)},
                                {260, s.blobY + 10, packRGBA(255, 0, 255, 160)},
                                {220, s.blobY + 50, packRGBA(0, 255, 255, 90)}};
    b.drawTriangles(blob, 3, nullptr, 0, {});
    quad(b, s.hiddenX, 40, 20, 20, packRGBA(20, 20, 20));
    tex->version = s.textureVersion;
    quad(b, 10, 10, 24, 24, packRGBA(255, 255, 255), tex);
    b.flush();
    // The overlay pass: a clipped panel over part of the world.
    const PixelRect clip{100, 20, 200, 80};
    b.setClip(&clip);
    if (s.panel) quad(b, 120, 30, 100, 50, packRGBA(240, 240, 240));
    quad(b, 0, 90, 400, 30, packRGBA(0, 0, 0, 100));
    b.flush();
    b.setClip(nullptr);
}

std::vector<uint32_t> pixels(SoftwareBackend& b) {
    SDL_Surface* s = b.readPixels();
    std::vector<uint32_t> px;
    if (!s) return px;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        px.insert(px.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return px;
}

// How far a redrawn picture is from the whole frame's: the largest difference of a colour channel.
int difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return 256;
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int s = 0; s < 32; s += 8)
            most = std::max(most, std::abs(int((a[i] >> s) & 255) - int((b[i] >> s) & 255)));
    return most;
}

SpriteRef checkerTexture() {
    auto t = std::make_shared<Sprite>();
    t->width = t->height = 4;
    t->pixels().resize(16);
    for (int i = 0; i < 16; ++i) t->pixels()[size_t(i)] = (i + i / 4) % 2 ? 0xff0000ffu : 0x80ffffffu;
    return t;
}

TEST(KeptFrame, EachFrameMatchesAPlainDrawingAndUnchangedOnesAreNotDrawn) {
    struct Step {
        const char* what;
        Scene scene;
        bool kept;  // neither drawn nor copied
    };
    Scene moved;
    moved.boxX = 47.25f;
    Scene recoloured = moved;
    recoloured.boxColor = packRGBA(40, 200, 40);
    Scene blob = recoloured;
    blob.blobY = 131;
    Scene retextured = blob;
    retextured.textureVersion = 2;
    Scene hiddenMoved = retextured;
    hiddenMoved.hiddenX = 170;
    Scene noPanel = hiddenMoved;
    noPanel.panel = false;  // fewer commands: drawn whole
    Scene farMoved = hiddenMoved;
    farMoved.boxX = 280;
    const Step steps[] = {
        {"first frame", Scene{}, false},
        {"the same again", Scene{}, true},
        {"a box moved by a fraction of a pixel", moved, false},
        {"the same again", moved, true},
        {"a box recoloured", recoloured, false},
        {"a translucent shape moved", blob, false},
        {"a texture's pixels changed", retextured, false},
        {"a shape moved only under the panel", hiddenMoved, true},
        {"the panel gone", noPanel, false},
        {"the panel back", hiddenMoved, false},
        {"a box moved far", farMoved, false},
        {"the first frame again", Scene{}, false},
    };
    const SpriteRef tex = checkerTexture();
    SoftwareBackend kept(kW, kH);
    kept.setKeepUnchanged(true);
    uint64_t keptBefore = 0;
    for (const Step& step : steps) {
        draw(kept, step.scene, tex);
        kept.present();
        SoftwareBackend plain(kW, kH);
        draw(plain, step.scene, tex);
        // Shaded and textured spans cut at a redrawn rectangle's side start their steps there: a shade
        // apart at most on these gentle slopes; anything drawn in the wrong place is far more.
        EXPECT_LE(difference(pixels(kept), pixels(plain)), 1) << step.what;
        EXPECT_EQ(kept.framesKept() - keptBefore, step.kept ? 1u : 0u) << step.what;
        keptBefore = kept.framesKept();
    }
}

TEST(KeptFrame, AScreenshotBetweenFramesAndARedrawAskedForDrawTheWholeFrame) {
    const SpriteRef tex = checkerTexture();
    Scene a, b;
    b.boxX = 90;
    SoftwareBackend kept(kW, kH);
    kept.setKeepUnchanged(true);
    draw(kept, a, tex);
    kept.present();
    // A screenshot of another frame leaves that frame on the surface, not the window's.
    draw(kept, b, tex);
    SoftwareBackend plainB(kW, kH);
    draw(plainB, b, tex);
    EXPECT_EQ(difference(pixels(kept), pixels(plainB)), 0);
    draw(kept, a, tex);
    kept.present();
    SoftwareBackend plainA(kW, kH);
    draw(plainA, a, tex);
    EXPECT_EQ(difference(pixels(kept), pixels(plainA)), 0);
    EXPECT_EQ(kept.framesKept(), 0u);
    // Uncovered or resized: shown though unchanged.
    kept.redrawNext();
    draw(kept, a, tex);
    kept.present();
    EXPECT_EQ(kept.framesKept(), 0u);
    draw(kept, a, tex);
    kept.present();
    EXPECT_EQ(kept.framesKept(), 1u);
}

}  // namespace
