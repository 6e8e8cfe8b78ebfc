// A drawn race frame (the art's own race scene: themed track, six bikes, the interface and the
// controls) is not blank, and the player's bike and the interface are where they belong.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <set>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/art/Bikes.h"
#include "game/art/Icons.h"
#include "game/art/Painter.h"
#include "game/art/Showcase.h"

using namespace eng;

namespace {

struct Shot {
    SurfacePtr s;
    uint32_t at(int x, int y) const { return static_cast<const uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)]; }
    /// Pixels in the box within `tol` of the colour in every channel.
    int count(int x0, int y0, int x1, int y1, Color c, int tol = 12) const {
        uint32_t want = packColor(c);
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, s->h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, s->w); ++x) {
                uint32_t p = at(x, y);
                if (std::abs(int(channelR(p)) - int(channelR(want))) <= tol &&
                    std::abs(int(channelG(p)) - int(channelG(want))) <= tol &&
                    std::abs(int(channelB(p)) - int(channelB(want))) <= tol)
                    ++n;
            }
        return n;
    }
};

class RaceScreenshot : public ::testing::TestWithParam<art::ThemeKind> {
protected:
    std::unique_ptr<Renderer> renderer = Renderer::createHeadless(1280, 720);
    Engine e;
};

TEST_P(RaceScreenshot, FrameIsNotBlankAndBikeAndInterfaceAreInPlace) {
    e.addModule(renderer.get());
    const int playerBike = 0;  // red frame
    art::ShowcaseRace race = art::buildShowcaseRace(e.world(), GetParam(), playerBike, 6);
    race.hud.slots[0]->setActive(true);
    for (int i = 0; i < 10; ++i) e.frame(1.0 / 60.0);
    Shot shot{renderer->capture()};
    ASSERT_TRUE(shot.s);
    ASSERT_EQ(shot.s->w, 1280);

    // Not blank: many distinct colours.
    std::set<uint32_t> colours;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 1280; x += 4) colours.insert(shot.at(x, y));
    EXPECT_GT(colours.size(), 200u);

    // The player's bike: its frame colour around where the camera projects the bike, not far away.
    Camera* cam = race.camera->get<Camera>();
    glm::vec3 p = cam->worldToScreenPoint(race.playerBike->position());
    ASSERT_GT(p.z, 0);
    int bx = int(p.x), by = int(p.y);
    Color frame = art::bikeLook(playerBike).frame;
    EXPECT_GT(shot.count(bx - 120, by - 110, bx + 120, by + 80, frame), 150) << "bike at " << bx << "," << by;
    EXPECT_LT(shot.count(bx + 500, by - 110, bx + 740, by + 80, frame), 20);
    EXPECT_GT(shot.count(bx - 120, by - 110, bx + 120, by + 80, art::hex(0x1E1E22), 10), 300) << "tyres";

    // Interface: the rank board's first row (dark when not highlighted) in the top-left corner,
    // the throttle button at the bottom right, the brake button left of it, the leans on the left.
    EXPECT_GT(shot.count(20, 20, 260, 46, Color(0, 0, 0, 1), 6), 4000);
    EXPECT_GT(shot.count(1100, 540, 1240, 660, art::hex(0x52B788), 40), 3000) << "throttle";
    EXPECT_GT(shot.count(910, 540, 1050, 660, art::hex(0xE63946), 40), 3000) << "brake";
    EXPECT_GT(shot.count(40, 540, 380, 660, art::hex(0x3A86FF), 40), 6000) << "the two lean buttons";
    EXPECT_LT(shot.count(40, 540, 380, 660, art::hex(0x52B788), 20), 50) << "no throttle on the left";
    // Countdown digit: white glyph pixels in the centre.
    EXPECT_GT(shot.count(560, 220, 720, 380, Color(1, 1, 1, 1), 8), 1500);
}

INSTANTIATE_TEST_SUITE_P(Themes, RaceScreenshot,
                         ::testing::Values(art::ThemeKind::Desert, art::ThemeKind::Jungle, art::ThemeKind::Snow));

TEST(Icons, TenDistinctIconsReadableAtSixtyFourPixels) {
    std::vector<eng::SpriteRef> icons = art::makeIconSet();
    ASSERT_EQ(icons.size(), 10u);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->width, 128);
        // Opaque badge in the middle, transparent corners.
        EXPECT_EQ(icons[i]->pixels[64 * 128 + 64] >> 24, 255u);
        EXPECT_EQ(icons[i]->pixels[0] >> 24, 0u);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(icons[i]->pixels, icons[j]->pixels) << i << " vs " << j;
    }
}

}  // namespace
