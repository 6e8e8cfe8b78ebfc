/*
 * Checks that the race interface and the on-screen controls fit windows of many shapes, by running
 * real races and measuring pixel rectangles. Each check starts a six-player race, advances it six
 * seconds, then has measure() gather the rectangles. The parameterised test looks at one window
 * shape at a time, for bounds, overlap and view ahead. The resize test compares a running race
 * against layouts taken from fresh runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "race/GameManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/RaceFixture.h"
#include "game/screens/ScreenRect.h"

using namespace eng;

namespace {

using Rect = test::ScreenRect;
using test::screenRect;

// A control button's sprite (2.6 units, scaled) as its camera shows it.
Rect buttonRect(const Camera& cam, const SceneObject& b) {
    // Half of 2.6 is 1.3, so a scale of 0.5 gives 0.65 units each way. The x scale serves both
    // axes, which assumes a uniformly scaled, unrotated button.
    const float half = 1.3f * b.localScale().x;
    glm::vec3 lo = cam.worldToScreenPoint(b.position() + glm::vec3(-half, half, 0));
    glm::vec3 hi = cam.worldToScreenPoint(b.position() + glm::vec3(half, -half, 0));
    return {lo.x, lo.y, hi.x, hi.y};
}

// Names travel with their rectangles for failure messages. Comparisons pair entries by index, so
// the order in which measure() fills the lists matters.
struct Layout {
    std::vector<std::pair<std::string, Rect>> hud, controls;
};

Layout measure(test::GameRun& run) {
    Layout l;
    auto& w = run.engine().world();
    for (const char* name : {"Canvas/RankBoard", "Canvas/TopBar", "Canvas/DistanceLabels", "Canvas/StuntButton"})
        if (auto* o = w.findAny(name)) l.hud.push_back({name, screenRect(*o)});
    // Every direct child of an active orthographic camera counts as a control, so an extra child
    // there changes the count the tests expect.
    for (auto* cam : Camera::allActive())
        if (cam->orthographic)
            for (size_t i = 0; i < cam->object().childCount(); ++i)
                l.controls.push_back({cam->object().child(i)->name, buttonRect(*cam, *cam->object().child(i))});
    return l;
}

class RaceScreens : public ::testing::TestWithParam<std::pair<int, int>> {};

// How far right of the player's bike the race camera sees, in world units at the bike's depth.
float trackAhead(test::GameRun& run) {
    auto& w = run.engine().world();
    auto* cam = w.findWithTag("MainCamera")->get<Camera>();
    auto* player = w.findOfType<GameManager>()->currentPlayerBike.get();
    const glm::vec3 bike = player->position();
    // The bike's own depth goes back into the reverse projection, so the right screen edge is
    // taken at the bike's distance and the two x values can be subtracted.
    const float depth = cam->worldToScreenPoint(bike).z;
    return cam->screenToWorldPoint({float(Screen::width()), float(Screen::height()) * 0.5f, depth}).x - bike.x;
}

TEST_P(RaceScreens, EveryCornerElementAndControlIsWholeOnScreenApartAndTheTrackAheadInView) {
    const auto [w, h] = GetParam();
    // Measured once, by the first shape to run in the process, and reused by later ones. The
    // lambda's scope ends this 1280x720 run before the next one starts.
    static float designAhead = [] {
        test::GameRun run(1, DR_ASSETS_DIR, 1280, 720);
        run.race(test::Mode::sixPlayers, 1);
        run.d().advance(6.0);
        return trackAhead(run);
    }();
    test::GameRun run(1, DR_ASSETS_DIR, w, h);
    run.race(test::Mode::sixPlayers, 1);
    run.d().advance(6.0);
    Layout l = measure(run);
    // measure() skips a name it can't find, so without these counts a missing element would pass
    // unnoticed.
    ASSERT_EQ(l.hud.size(), 4u);
    ASSERT_EQ(l.controls.size(), 4u);
    // The stunt button stands over the right-hand pedals and the board beside the route bar: every
    // element is checked against every other, the interface's and the controls' alike.
    std::vector<std::pair<std::string, Rect>> all = l.hud;
    all.insert(all.end(), l.controls.begin(), l.controls.end());
    // Starting j at i + 1 visits each pair once: eight elements make 28 pairs.
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& [name, r] = all[i];
        EXPECT_TRUE(test::inside(r, float(w), float(h)))
            << name << " at (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
        for (size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(r.overlaps(all[j].second))
                << name << " (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") overlaps "
                << all[j].first << " (" << all[j].second.left << ", " << all[j].second.top << ")-("
                << all[j].second.right << ", " << all[j].second.bottom << ")";
        }
    }
    EXPECT_GE(trackAhead(run), designAhead - 0.01f) << "a narrow window sees less of the track ahead than 16:9";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaceScreens,
                         ::testing::Values(std::pair{800, 1000}, std::pair{1000, 1000}, std::pair{1280, 720},
                                           std::pair{2400, 800}, std::pair{3440, 1440}, std::pair{2340, 1080},
                                           std::pair{1024, 768}));

// A window that changes shape mid-race puts everything where a fresh start on that screen puts it.
TEST(RaceScreenResize, MatchesAFreshStartOnTheNewShapeAndBack) {
    auto layoutAt = [](int w, int h) {
        test::GameRun run(1, DR_ASSETS_DIR, w, h);
        run.race(test::Mode::sixPlayers, 1);
        run.d().advance(6.0);
        return measure(run);
    };
    // Both references are complete before the resized run begins, and each Layout is returned by
    // value, so it outlives the run it came from.
    const Layout wide = layoutAt(2340, 1080), design = layoutAt(1280, 720);
    test::GameRun run(1, DR_ASSETS_DIR, 1280, 720);
    run.race(test::Mode::sixPlayers, 1);
    run.d().advance(6.0);
    // A failed ASSERT leaves only this lambda, which keeps the loop below from indexing past the
    // shorter list; the rounds still go on.
    auto expectSame = [](const Layout& a, const Layout& b, const char* what) {
        ASSERT_EQ(a.controls.size(), b.controls.size());
        for (size_t i = 0; i < a.controls.size(); ++i) {
            EXPECT_NEAR(a.controls[i].second.left, b.controls[i].second.left, 1.0f)
                << what << " " << a.controls[i].first;
            EXPECT_NEAR(a.controls[i].second.right, b.controls[i].second.right, 1.0f)
                << what << " " << a.controls[i].first;
        }
        ASSERT_EQ(a.hud.size(), b.hud.size());
        for (size_t i = 0; i < a.hud.size(); ++i) {
            EXPECT_NEAR(a.hud[i].second.left, b.hud[i].second.left, 1.0f) << what << " " << a.hud[i].first;
            EXPECT_NEAR(a.hud[i].second.bottom, b.hud[i].second.bottom, 1.0f) << what << " " << a.hud[i].first;
        }
    };
    // The second round would reveal any drift that builds up from one resize to the next.
    for (int round = 0; round < 2; ++round) {
        Renderer::current()->resize(2340, 1080);
        run.d().frames(2);
        expectSame(measure(run), wide, "wide");
        Renderer::current()->resize(1280, 720);
        run.d().frames(2);
        expectSame(measure(run), design, "design");
    }
}

}  // namespace
