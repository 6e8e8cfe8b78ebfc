// A drawn frame of the race scene itself, mid-race with six racers on a fixed seed, is not blank, and
// the player's bike and the interface are where they belong.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <set>

#include "../RaceFixture.h"
#include "engine/core/Camera.h"
#include "engine/render/Renderer.h"
#include "game/art/Bikes.h"
#include "game/art/Icons.h"
#include "game/art/Painter.h"
#include "race/GameManager.h"
#include "race/Level_Details.h"
#include "scenes/race/MidRace.h"

using namespace eng;

namespace {

struct Shot {
    SurfacePtr s;
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)];
    }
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

/// The first level of each theme.
struct ThemeLevel {
    const char* name;
    int level;
    Level_Details::Theme theme;
};

class RaceScreenshot : public ::testing::TestWithParam<ThemeLevel> {};

TEST_P(RaceScreenshot, FrameIsNotBlankAndBikeAndInterfaceAreInPlace) {
    test::GameRun run;
    Shot countdown;
    std::string err;
    ASSERT_TRUE(scenes::rideToMidRace(run.app(), GetParam().level, 3.0, err, [&] {
        countdown.s = Renderer::current()->capture();
    })) << err;
    auto* gm = GameManager::_instance.get();
    auto* level = gm->levels.at(size_t(GetParam().level - 1))->get<Level_Details>();
    ASSERT_EQ(level->theme, GetParam().theme);
    Shot shot{Renderer::current()->capture()};
    ASSERT_TRUE(shot.s && countdown.s);
    ASSERT_EQ(shot.s->w, 1280);

    // Not blank: many distinct colours.
    std::set<uint32_t> colours;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 1280; x += 4) colours.insert(shot.at(x, y));
    EXPECT_GT(colours.size(), 200u);

    // The player's bike: its frame colour around where the camera projects the bike, not far away.
    const int playerBike = 0;  // red frame
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    glm::vec3 p = cam->worldToScreenPoint(gm->currentPlayerBike->position());
    ASSERT_GT(p.z, 0);
    int bx = int(p.x), by = int(p.y);
    Color frame = art::bikeLook(playerBike).frame;
    EXPECT_GT(shot.count(bx - 120, by - 110, bx + 120, by + 80, frame), 150) << "bike at " << bx << "," << by;
    EXPECT_LT(shot.count(bx + 500, by - 110, bx + 740, by + 80, frame), 20);
    EXPECT_GT(shot.count(bx - 120, by - 110, bx + 120, by + 80, art::hex(0x1E1E22), 10), 300) << "tyres";

    // Interface: the rank board's first row (dark, or dark green when it is the player's) in the
    // top-left corner where the six-racer grid puts the board, the throttle button at the bottom
    // right, the brake button left of it, the leans on the left.
    EXPECT_GT(
        shot.count(150, 20, 380, 46, Color(0, 0, 0, 1), 6) + shot.count(150, 20, 380, 46, Color::bytes(8, 100, 0), 6),
        4000);
    EXPECT_GT(shot.count(1100, 540, 1240, 660, art::hex(0x52B788), 40), 3000) << "throttle";
    EXPECT_GT(shot.count(910, 540, 1050, 660, art::hex(0xE63946), 40), 3000) << "brake";
    EXPECT_GT(shot.count(40, 540, 380, 660, art::hex(0x3A86FF), 40), 6000) << "the two lean buttons";
    EXPECT_LT(shot.count(40, 540, 380, 660, art::hex(0x52B788), 20), 50) << "no throttle on the left";
    // Countdown: white glyph pixels in the centre while it shows "GO".
    EXPECT_GT(countdown.count(560, 220, 720, 380, Color(1, 1, 1, 1), 8), 1500);
}

INSTANTIATE_TEST_SUITE_P(Themes, RaceScreenshot,
                         ::testing::Values(ThemeLevel{"desert", 1, Level_Details::Theme::desert},
                                           ThemeLevel{"jungle", 6, Level_Details::Theme::jungle},
                                           ThemeLevel{"snow", 11, Level_Details::Theme::snow}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Icons, TenDistinctIconsReadableAtSixtyFourPixels) {
    std::vector<eng::SpriteRef> icons = art::makeIconSet();
    ASSERT_EQ(icons.size(), 10u);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->width, 128);
        // Opaque badge in the middle, transparent corners.
        EXPECT_EQ(icons[i]->pixels()[64 * 128 + 64] >> 24, 255u);
        EXPECT_EQ(icons[i]->pixels()[0] >> 24, 0u);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(icons[i]->pixels(), icons[j]->pixels()) << i << " vs " << j;
    }
}

}  // namespace
