// A pad in the menus and on the race's pause panel: a visible frame on one button, moved by the
// d-pad and the stick, pressed with A as a click presses it, B going back as Escape does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIRect.h"
#include "menu/MainMenu.h"
#include "menu/PadFocus.h"
#include "race/RaceManager.h"
#include "race/RacePause.h"

namespace {

struct PadMenu {
    test::MenuRun run;
    PadMenu() { eng::Prefs::setInt("entername", 1); }  // a profile stored: the main menu alone
    eng::Driver& d() { return run.d(); }
    void pad(const std::string& verb, const std::string& what, double value = 0) {
        std::string err;
        bool ok = verb == "connect"      ? d().padConnect(0, what, err)
                  : verb == "disconnect" ? d().padDisconnect(0, err)
                  : verb == "press"      ? d().padPress(0, what, err)
                                         : d().padAxis(0, what, value, err);
        ASSERT_TRUE(ok) << err;
        d().frames(1);
    }
    PadFocus& focus(const std::string& holder) { return *run.engine().world().find(holder)->get<PadFocus>(); }
    std::string focused(const std::string& holder) {
        auto* b = focus(holder).focused.get();
        return b ? b->object().name : "";
    }
    /// The frame is shown and centred on the focused button.
    void expectFrameOnFocus(const std::string& holder) {
        auto* frame = focus(holder).frame.get();
        auto* b = focus(holder).focused.get();
        ASSERT_TRUE(frame && b);
        EXPECT_TRUE(frame->activeInHierarchy());
        const glm::vec2 at = eng::elementScreenCenter(*frame), want = eng::elementScreenCenter(b->object());
        EXPECT_NEAR(at.x, want.x, 1.0f);
        EXPECT_NEAR(at.y, want.y, 1.0f);
    }
};

struct Push {
    const char* name;
    const char* button;  // a d-pad button, or null for the stick
    const char* axis;
    double value;
    glm::vec2 way;  // on screen, y down
};
void PrintTo(const Push& p, std::ostream* os) { *os << p.name; }

class PadMenuFocus : public ::testing::TestWithParam<Push> {};

// From PLAY, each push moves the frame to a button that lies that way on screen; a stick held over
// many frames moves it once.
TEST_P(PadMenuFocus, EachPushMovesTheFrameThatWayOnce) {
    const Push& p = GetParam();
    PadMenu m;
    m.run.open();
    m.d().advance(3);  // every button of the main menu has popped in
    m.pad("connect", "Test Pad");
    ASSERT_EQ(m.focused("Canvas"), "PlayButton");
    const glm::vec2 from = eng::elementScreenCenter(m.focus("Canvas").focused->object());
    if (p.button)
        m.pad("press", p.button);
    else
        m.pad("axis", p.axis, p.value);
    const std::string to = m.focused("Canvas");
    const glm::vec2 at = eng::elementScreenCenter(m.focus("Canvas").focused->object());
    EXPECT_NE(to, "PlayButton") << "every way from PLAY has a button";
    EXPECT_GT(glm::dot(at - from, p.way), 0.0f) << to << " does not lie that way";
    m.expectFrameOnFocus("Canvas");
    m.d().frames(10);  // the stick still pushed, or the button long let go
    EXPECT_EQ(m.focused("Canvas"), to);
}

INSTANTIATE_TEST_SUITE_P(Table, PadMenuFocus,
                         ::testing::Values(Push{"DpadUp", "DpadUp", nullptr, 0, {0, -1}},
                                           Push{"DpadDown", "DpadDown", nullptr, 0, {0, 1}},
                                           Push{"DpadLeft", "DpadLeft", nullptr, 0, {-1, 0}},
                                           Push{"DpadRight", "DpadRight", nullptr, 0, {1, 0}},
                                           Push{"StickUp", nullptr, "LeftY", 0.9, {0, -1}},
                                           Push{"StickLeft", nullptr, "LeftX", -1.0, {-1, 0}},
                                           Push{"StickRight", nullptr, "LeftX", 0.8, {1, 0}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PadMenu, NoFrameWithoutAPadAndAPressesAsAClickThenBGoesBack) {
    PadMenu m;
    m.run.open();
    EXPECT_FALSE(m.focus("Canvas").frame->activeSelf()) << "no pad, no frame";
    m.pad("connect", "Test Pad");
    m.expectFrameOnFocus("Canvas");
    // A on PLAY: the click's own dispatch delay, then the mode selection.
    m.pad("press", "A");
    m.d().advance(0.1);
    EXPECT_EQ(m.run.pagesShown(), "MainMenu");
    m.d().advance(0.2);
    EXPECT_EQ(m.run.pagesShown(), "ModeSelection");
    // The frame moves to the page on top.
    m.d().frames(1);
    m.expectFrameOnFocus("Canvas");
    EXPECT_NE(m.run.engine().world().find("Canvas/ModeSelection/" + m.focused("Canvas")), nullptr)
        << m.focused("Canvas") << " is not on the mode selection page";
    m.pad("press", "B");
    m.d().advance(0.5);
    EXPECT_EQ(m.run.pagesShown(), "MainMenu");
    m.pad("disconnect", "");
    EXPECT_FALSE(m.focus("Canvas").frame->activeSelf()) << "the pad gone, the frame goes";
}

TEST(PadMenu, OnTheFirstStartTheFrameIsOnTheProfilePageOverTheMainMenu) {
    test::MenuRun run;
    run.open();
    std::string err;
    ASSERT_TRUE(run.d().padConnect(0, "Test Pad", err)) << err;
    run.d().frames(2);
    auto* b = run.engine().world().find("Canvas")->get<PadFocus>()->focused.get();
    ASSERT_NE(b, nullptr);
    auto* profile = MainMenu::_instance->avatarSelectionPage.get();
    ASSERT_TRUE(profile && profile->activeInHierarchy());
    bool onProfile = false;
    for (auto* o = &b->object(); o && !onProfile; o = o->parent()) onProfile = o == profile;
    EXPECT_TRUE(onProfile) << b->object().name << " is not on the profile page";
}

struct RacePage {
    const char* name;
    const char* holder;  // the page that carries the focus
    const char* button;  // where the focus starts
    std::function<void(PadMenu&)> open;
};
void PrintTo(const RacePage& p, std::ostream* os) { *os << p.name; }

class PadRacePages : public ::testing::TestWithParam<RacePage> {};

// Each page the race shows starts the focus on its way on, and A presses it: the help's CONTINUE,
// the result's CONTINUE, the pause's RESUME.
TEST_P(PadRacePages, TheFocusStartsOnThePagesWayOnAndAPressesIt) {
    const RacePage& p = GetParam();
    PadMenu m;
    p.open(m);
    m.d().advance(0.5);
    EXPECT_EQ(m.focused(p.holder), p.button);
    m.expectFrameOnFocus(p.holder);
    auto* button = m.focus(p.holder).focused.get();
    ASSERT_NE(button, nullptr);
    m.pad("press", "A");
    m.d().frames(1);
    EXPECT_EQ(button->clickCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PadRacePages,
                         ::testing::Values(RacePage{"Help", "HelpImg", "ContinueButton",
                                                    [](PadMenu& m) {
                                                        m.run.race(test::Mode::twoPlayers, 1, 0, false);
                                                        m.pad("connect", "Test Pad");
                                                    }},
                                           RacePage{
                                               "Result", "LevelCompletePage", "ContinueButton",
                                               [](PadMenu& m) {
                                                   m.run.race(test::Mode::onePlayer);
                                                   m.pad("connect", "Test Pad");
                                                   m.d().advance(6);
                                                   auto* line = m.run.engine().world().find("FinishLine");
                                                   auto& bike = *GameManager::_instance->currentPlayerBike.get();
                                                   bike.translate({line->position().x - bike.position().x, 0.5f, 0});
                                                   m.d().advance(2);
                                                   ASSERT_TRUE(GameManager::_instance->raceCompletePage->activeSelf());
                                               }},
                                           RacePage{"Pause", "PausePanel", "PauseResume",
                                                    [](PadMenu& m) {
                                                        m.run.race(test::Mode::twoPlayers);
                                                        m.pad("connect", "Test Pad");
                                                        m.d().advance(6);
                                                        m.pad("press", "Start");
                                                    }}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PadPause, TheFrameStartsOnResumeAndAPressesThePanelsButtons) {
    PadMenu m;
    m.run.race(test::Mode::twoPlayers);
    m.pad("connect", "Test Pad");
    m.d().advance(6);
    m.pad("press", "Start");
    ASSERT_TRUE(RacePause::paused());
    m.d().advance(RacePause::kPopTime);  // the frame follows the card's pop one frame behind
    EXPECT_EQ(m.focused("PausePanel"), "PauseResume");
    m.expectFrameOnFocus("PausePanel");
    for (const char* step : {"DpadDown", "DpadDown", "DpadDown", "DpadUp"}) m.pad("press", step);
    EXPECT_EQ(m.focused("PausePanel"), "PauseRestart") << "down twice to the last, then up one";
    m.pad("press", "A");
    m.d().frames(3);
    EXPECT_EQ(m.run.engine().sceneName(), "GameScene");
    EXPECT_FALSE(RaceManager::_instance->isRaceStarted) << "a new race, in its countdown";
    EXPECT_FALSE(RacePause::paused());
    EXPECT_EQ(m.run.engine().time().timeScale(), 1.0);
}

}  // namespace
