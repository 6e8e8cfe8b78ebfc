// The menu's bikes on every window shape: the main menu's PLAY never covers a bike as they bob, and the
// garage's browse arrows stand clear of the bike on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Drawable.h"
#include "game/RaceFixture.h"
#include "game/screens/ScreenRect.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/UpgradePage.h"

namespace {

using Rect = test::ScreenRect;

// Where the drawables under `root` land on the screen through the menu camera.
Rect drawnRect(const eng::SceneObject& root) {
    auto* cam = eng::Camera::main();
    std::vector<eng::Drawable*> parts;
    root.getAllInChildren(parts);
    // Starts inside out, so the first corner projected sets all four sides. A root that draws
    // nothing keeps left greater than right, which the test looks for.
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto* d : parts) {
        glm::vec3 lo, hi;
        if (!d->localBounds(lo, hi)) continue;
        const glm::mat4 m = d->object().localToWorldMatrix();
        // The bits of k pick one corner of the box: k = 5 takes hi.x, lo.y and hi.z. All eight are
        // projected, since after rotation and perspective any of them can be the outermost on
        // screen.
        for (int k = 0; k < 8; ++k) {
            const glm::vec3 c{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
            const glm::vec3 s = cam->worldToScreenPoint(glm::vec3(m * glm::vec4(c, 1)));
            r = {std::min(r.left, s.x), std::min(r.top, s.y), std::max(r.right, s.x), std::max(r.bottom, s.y)};
        }
    }
    return r;
}

// Cuts to whole pixels for the failure messages only; the comparisons use the exact values.
std::string text(const Rect& r) {
    return "(" + std::to_string(int(r.left)) + ", " + std::to_string(int(r.top)) + ")-(" +
           std::to_string(int(r.right)) + ", " + std::to_string(int(r.bottom)) + ")";
}

class MenuBikes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuBikes, PlayNeverCoversABikeAndTheGaragesArrowsStayOffTheBikeOnShow) {
    const auto [w, h] = GetParam();
    test::GameRun run(1, DR_ASSETS_DIR, w, h);
    // Stored before the scene loads, so the menu finds it there when it starts.
    eng::Prefs::setInt("entername", 1);
    std::string err;
    ASSERT_TRUE(run.d().load("MenuScene_KTB", err)) << err;
    run.d().advance(2.5);
    auto& world = run.engine().world();
    auto* play = world.find("Canvas/MainMenu/PlayButton");
    ASSERT_NE(play, nullptr);
    const std::vector<eng::SceneObject*> bikes{world.find("MenuBike0"), world.find("MenuBike1"),
                                               world.find("MenuBike2")};
    // Over a whole bob (2 s up, 2 s down) and PLAY's pulse.
    for (int f = 0; f < 240; f += 4) {
        // The counter steps along with the frames: 240 frames of 1/60 s make the 4 s of one bob,
        // looked at 60 times.
        run.d().frames(4);
        const Rect p = test::screenRect(*play);
        for (auto* bike : bikes) {
            ASSERT_NE(bike, nullptr);
            const Rect b = drawnRect(*bike);
            // An empty rectangle would overlap nothing and let the check below pass without
            // testing anything.
            ASSERT_LT(b.left, b.right) << bike->name << " draws nothing";
            EXPECT_FALSE(p.overlaps(b)) << "PLAY " << text(p) << " over " << bike->name << " " << text(b);
        }
    }

    PageHandler::_instance->open(MenuPageNames::upgrade);
    run.d().advance(1.5);
    auto* garage = UpgradePage::_instance.get();
    ASSERT_NE(garage, nullptr);
    for (int shown = 0; shown < 3; ++shown) {
        SCOPED_TRACE("bike " + std::to_string(garage->carIndex));
        // carIndex is read again in each round, because the tap at the end of the last one changed
        // the bike on show.
        const Rect b = drawnRect(*garage->myCars.at(size_t(garage->carIndex)));
        for (const char* arrow : {"Canvas/UpgradePage/NextCar", "Canvas/UpgradePage/PreviousCar"}) {
            auto* o = world.find(arrow);
            if (!o) continue;  // the first bike has no way back
            const Rect a = test::screenRect(*o);
            EXPECT_TRUE(test::inside(a, float(w), float(h))) << arrow << " " << text(a);
            EXPECT_FALSE(a.overlaps(b)) << arrow << " " << text(a) << " over the bike " << text(b);
        }
        // The tap also follows the third bike, so NextCar has to be there in all three rounds.
        ASSERT_TRUE(run.d().tap("Canvas/UpgradePage/NextCar", err)) << err;
        // Lets the change of bike settle before the next round measures it.
        run.d().advance(1.5);
    }
}

// The shapes run from taller than wide, 800 by 1000, to three times as wide as high, 2400 by 800.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuBikes,
                         ::testing::Values(std::pair{800, 1000}, std::pair{1000, 1000}, std::pair{1280, 720},
                                           std::pair{2400, 800}, std::pair{3440, 1440}));

}  // namespace
