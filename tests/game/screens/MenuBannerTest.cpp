#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ads/HouseAds.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/RaceFixture.h"
#include "game/screens/ScreenRect.h"

namespace {

class MenuBanner : public ::testing::TestWithParam<std::pair<int, int>> {};

// The banner sits over the bottom of every page it shows on; no button of those pages may hide under it.
TEST_P(MenuBanner, NoButtonOfAPageWithTheBannerLiesUnderIt) {
    const auto [w, h] = GetParam();
    test::GameRun run(1, DR_ASSETS_DIR, w, h);
    std::string err;
    // As a player comes: the start scene sets up the advertising, the menu asks it for the banner.
    ASSERT_TRUE(run.d().load("StartScene", err)) << err;
    run.d().frames(2);
    ASSERT_TRUE(run.d().load("MenuScene_KTB", err)) << err;
    run.d().advance(2.0);  // the buttons' pop-in is over
    auto& world = run.engine().world();
    auto* banner = world.find(std::string(eng::HouseAds::kRootName) + "/BannerAd");
    ASSERT_NE(banner, nullptr) << "the menu shows a banner";
    const test::ScreenRect b = test::screenRect(*banner);
    EXPECT_TRUE(test::inside(b, float(w), float(h)));

    // First the profile page over the main menu (no name stored yet), then the main menu and the pages.
    for (const char* open :
         {"", "SkipButton", "Open_ModeSelectionPage", "Open_Settings", "Open_Store", "Open_LevelSelection"}) {
        SCOPED_TRACE(*open ? open : "profile page");
        if (std::string(open) == "SkipButton") {
            ASSERT_TRUE(run.d().tap(open, err)) << err;
            run.d().advance(1.0);
        } else if (*open) {
            ASSERT_TRUE(run.d().call(std::string("PageHandler.") + open, {}, err)) << err;
            run.d().advance(1.0);
        }
        ASSERT_NE(world.find(std::string(eng::HouseAds::kRootName) + "/BannerAd"), nullptr);
        int checked = 0;
        for (auto* button : world.findAllOfType<eng::Button>()) {
            if (button->object().path().rfind(eng::HouseAds::kRootName, 0) == 0) continue;
            const test::ScreenRect r = test::screenRect(button->object());
            ++checked;
            EXPECT_FALSE(r.overlaps(b)) << button->object().path() << " (" << r.left << ", " << r.top << ")-("
                                        << r.right << ", " << r.bottom << ") lies under the banner (" << b.left << ", "
                                        << b.top << ")-(" << b.right << ", " << b.bottom << ")";
        }
        EXPECT_GT(checked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuBanner,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768},
                                           std::pair{1920, 1080}, std::pair{800, 1000}, std::pair{2400, 800},
                                           std::pair{3440, 1440}));

}  // namespace
