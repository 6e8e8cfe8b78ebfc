// The controls page as a player uses it: reached from the settings page, a clicked slot takes the
// next key (by its place on the keyboard) and the race obeys it; a key another control holds is
// refused with that control's slot shown red and nothing changed; RESET brings the defaults back;
// Escape cancels a wait, else goes back to the settings; a relaunch keeps what was bound.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../MenuRun.h"
#include "bike/KeyBindings.h"
#include "engine/input/Input.h"
#include "menu/ControlsPage.h"
#include "menu/GameSettings.h"
#include "bike/DirtBikeController.h"
#include "race/RaceManager.h"

namespace {

using Op = KeyBindings::Op;
const std::string kPage = "Canvas/ControlsPage";

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ControlsMenu {
    test::MenuRun run;
    ControlsMenu() { open(); }
    /// The main menu, its settings button, then the settings page's CONTROLS.
    void open() {
        test::MenuRun::profileDone("Rider");
        run.open();
        run.press("Canvas/MainMenu/SettingsButton");
        run.press("Canvas/SettingsPage/ControlsButton");
    }
    ControlsPage& page() { return *ControlsPage::_instance.get(); }
    static std::string slot(const std::string& op, int n) {
        return kPage + "/Panel/Row_" + op + "/Slot" + std::to_string(n);
    }
    std::string shown(const std::string& op, int n) { return run.d().text(slot(op, n) + "/Label:text"); }
    void key(const std::string& name) {
        std::string err;
        ASSERT_TRUE(run.d().key(name, err)) << err;
        run.d().frames(1);
    }
    std::string file() { return readFile(run.dataDir() / GameSettings::kFileName); }
};

TEST(ControlsPage, TheSettingsPageLeadsHereAndBackOrEscapeReturnsToIt) {
    ControlsMenu m;
    ASSERT_EQ(m.run.pagesShown(), "ControlsPage");
    EXPECT_EQ(m.shown("throttle", 1), "\u2192");
    EXPECT_EQ(m.shown("throttle", 2), "D");
    EXPECT_EQ(m.shown("booster", 1), "Left Shift");
    EXPECT_EQ(m.shown("stunt", 2), "");
    m.run.press(kPage + "/BackButton");
    EXPECT_EQ(m.run.pagesShown(), "SettingsPage");
    m.run.press("Canvas/SettingsPage/ControlsButton");
    ASSERT_EQ(m.run.pagesShown(), "ControlsPage");
    m.key("Escape");
    m.run.d().advance(0.5);
    EXPECT_EQ(m.run.pagesShown(), "SettingsPage");
}

// The key comes from an AZERTY keyboard: the key in Q's place prints A. It binds as Q (its place),
// so it is not refused as the brake's A, and in a race the key in that place drives the throttle.
TEST(ControlsPage, AKeyBoundOnThePageDrivesTheThrottleTheOldOneNoLongerDoesAndARelaunchKeepsIt) {
    ControlsMenu m;
    m.run.tap(ControlsMenu::slot("throttle", 2));
    EXPECT_EQ(m.page().waitingSlot(), "throttle 2");
    EXPECT_EQ(m.shown("throttle", 2), "...");
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym = {SDL_SCANCODE_Q, SDLK_a, 0, 0};
    eng::Input::current()->handleEvent(k);
    m.run.d().frames(1);
    k.type = SDL_KEYUP;
    eng::Input::current()->handleEvent(k);
    m.run.d().frames(1);
    EXPECT_EQ(m.page().waitingSlot(), "");
    EXPECT_EQ(m.page().clashSlot(), "");
    EXPECT_EQ(m.shown("throttle", 2), "Q");
    EXPECT_EQ(KeyBindings::keys(Op::Throttle), (KeyBindings::Keys{"RightArrow", "Q"}));
    EXPECT_NE(m.file().find("throttle=RightArrow,Q"), std::string::npos) << m.file();

    auto throttleWith = [&](const std::string& key) {
        std::string err;
        EXPECT_TRUE(m.run.d().keyDown(key, err)) << err;
        m.run.d().advance(0.3);
        const float v = GameManager::_instance->currentPlayerBike->get<DirtBikeController>()->_vertical;
        EXPECT_TRUE(m.run.d().keyUp(key, err)) << err;
        m.run.d().advance(0.1);
        return v;
    };
    auto race = [&] {
        m.run.race(test::Mode::onePlayer, 1);
        for (int i = 0; i < 600 && !(RaceManager::_instance.exists() && RaceManager::_instance->isRaceStarted); ++i)
            m.run.d().frames(1);
        ASSERT_TRUE(RaceManager::_instance->isRaceStarted);
    };
    race();
    EXPECT_FLOAT_EQ(throttleWith("Q"), 1.0f);
    EXPECT_FLOAT_EQ(throttleWith("D"), 0.0f) << "the old key no longer drives";

    m.run.restart();
    m.open();
    EXPECT_EQ(m.shown("throttle", 2), "Q") << "kept across the relaunch";
    race();
    EXPECT_FLOAT_EQ(throttleWith("Q"), 1.0f);
    EXPECT_FLOAT_EQ(throttleWith("D"), 0.0f);
}

struct Clash {
    const char* name;
    const char* op;  // the row and slot clicked
    int slot;
    const char* key;
    const char* holder;  // the slot shown red: the one that holds the key
    const char* status;
};
void PrintTo(const Clash& c, std::ostream* os) { *os << c.name; }

class ControlsPageClash : public ::testing::TestWithParam<Clash> {};

TEST_P(ControlsPageClash, AKeyAnotherControlHoldsIsRefusedItsSlotShownRedAndNothingChanges) {
    const Clash& c = GetParam();
    ControlsMenu m;
    const KeyBindings::Table before = KeyBindings::table();
    const std::string fileBefore = m.file();
    m.run.tap(ControlsMenu::slot(c.op, c.slot));
    m.key(c.key);
    EXPECT_EQ(m.page().waitingSlot(), "");
    EXPECT_EQ(m.page().clashSlot(), c.holder);
    EXPECT_EQ(KeyBindings::table(), before);
    EXPECT_EQ(m.file(), fileBefore);
    EXPECT_EQ(m.run.d().text(kPage + "/Panel/Status:text"), c.status);
    for (const auto& [op, n] : {std::pair<std::string, int>{"throttle", 1},
                                {"throttle", 2},
                                {"brake", 2},
                                {"stunt", 1},
                                {"restart", 1},
                                {"pause", 2}}) {
        auto* panel = m.run.engine().world().find(ControlsMenu::slot(op, n))->get<eng::Image>();
        const bool red = op + " " + std::to_string(n) == c.holder;
        EXPECT_EQ(panel->color == m.page().clashColor, red) << op << " " << n;
    }
    m.run.tap(ControlsMenu::slot(c.op, c.slot));
    EXPECT_EQ(m.page().clashSlot(), "") << "the next choice clears the red";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlsPageClash,
    ::testing::Values(Clash{"BrakesKeyOnThrottle", "throttle", 2, "A", "brake 2", "A IS BRAKE'S KEY"},
                      Clash{"ArrowOnThrottle", "throttle", 2, "LeftArrow", "brake 1", "\u2190 IS BRAKE'S KEY"},
                      Clash{"StuntsKeyOnPause", "pause", 2, "Space", "stunt 1", "Space IS STUNT'S KEY"},
                      Clash{"RestartsKeyOnAnEmptySlot", "stunt", 2, "R", "restart 1", "R IS RESTART'S KEY"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(ControlsPage, EscapeWhileWaitingCancelsTheWaitAndStaysOnThePage) {
    ControlsMenu m;
    m.run.tap(ControlsMenu::slot("throttle", 1));
    m.key("Escape");
    m.run.d().advance(0.5);
    EXPECT_EQ(m.run.pagesShown(), "ControlsPage");
    EXPECT_EQ(m.page().waitingSlot(), "");
    EXPECT_EQ(m.shown("throttle", 1), "\u2192");
    EXPECT_EQ(KeyBindings::table(), KeyBindings::defaults());
    // While waiting, any key is one to bind, an arrow included (not a move of the focus frame).
    m.run.tap(ControlsMenu::slot("stunt", 2));
    m.key("X");
    EXPECT_EQ(m.shown("stunt", 2), "X");
    m.run.tap(ControlsMenu::slot("throttle", 1));
    m.key("RightArrow");  // its own key again: kept
    EXPECT_EQ(m.shown("throttle", 1), "\u2192");
    EXPECT_EQ(m.page().clashSlot(), "");
}

TEST(ControlsPage, ResetBringsTheDefaultsBackAndARelaunchKeepsThem) {
    ControlsMenu m;
    m.run.tap(ControlsMenu::slot("throttle", 2));
    m.key("K");
    m.run.tap(ControlsMenu::slot("pause", 1));
    m.key("Tab");
    ASSERT_EQ(KeyBindings::keys(Op::Pause), (KeyBindings::Keys{"Tab", "P"}));
    m.run.tap(kPage + "/Panel/ResetButton");
    EXPECT_EQ(KeyBindings::table(), KeyBindings::defaults());
    EXPECT_EQ(m.shown("throttle", 2), "D");
    EXPECT_EQ(m.shown("pause", 1), "Escape");
    m.run.restart();
    m.open();
    EXPECT_EQ(KeyBindings::table(), KeyBindings::defaults());
    EXPECT_EQ(m.shown("throttle", 2), "D");
}

}  // namespace
