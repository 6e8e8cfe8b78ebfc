// The controls page as a player uses it: reached from the settings page, a clicked slot takes the
// next key (by its place on the keyboard) or pad button (from SDL's own pad events) and the race obeys
// it; one another control holds is refused with that control's slot shown red and nothing changed; a
// slot can be emptied unless it holds its control's last key or button; RESET brings the defaults
// back; Escape cancels a wait, else goes back to the settings; a relaunch keeps what was bound.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_events.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../MenuRun.h"
#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "menu/ControlsPage.h"
#include "menu/GameSettings.h"
#include "menu/PadFocus.h"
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
    /// A key slot (n = 1, 2), or a pad button slot.
    static std::string slot(const std::string& op, int n, bool pad = false) {
        return kPage + "/Panel/Row_" + op + (pad ? "/Pad" : "/Slot") + std::to_string(n);
    }
    std::string shown(const std::string& op, int n, bool pad = false) {
        return run.d().text(slot(op, n, pad) + "/Label:text");
    }
    void key(const std::string& name) {
        std::string err;
        ASSERT_TRUE(run.d().key(name, err)) << err;
        run.d().frames(1);
    }
    std::string file() { return readFile(run.dataDir() / GameSettings::kFileName); }
    /// A pad through the test driver (as scripts drive one): connect, press, down, up.
    void pad(const std::string& verb, const std::string& button = "") {
        std::string err;
        const bool ok = verb == "connect" ? run.d().padConnect(7, "Test Pad", err)
                        : verb == "press" ? run.d().padPress(7, button, err)
                        : verb == "down"  ? run.d().padDown(7, button, err)
                                          : run.d().padUp(7, button, err);
        ASSERT_TRUE(ok) << err;
        run.d().frames(1);
    }
    /// A started one-racer race on level 1.
    void race() {
        run.race(test::Mode::onePlayer, 1);
        for (int i = 0; i < 600 && !(RaceManager::_instance.exists() && RaceManager::_instance->isRaceStarted); ++i)
            run.d().frames(1);
        ASSERT_TRUE(RaceManager::_instance->isRaceStarted);
    }
    float throttle() { return GameManager::_instance->currentPlayerBike->get<DirtBikeController>()->_vertical; }
};

/// A pad as SDL presents one: a virtual game controller whose buttons arrive as SDL_CONTROLLERBUTTONDOWN
/// events, read by the window's own pad reader into the game's input.
struct SdlPad {
    eng::Gamepads reader;
    int device = -1;
    SDL_Joystick* stick = nullptr;
    SdlPad() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        pump();
        stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    }
    ~SdlPad() {
        SDL_JoystickDetachVirtual(device);
        pump();
    }
    void pump() {
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) reader.handleEvent(e);
    }
    /// Presses and lets go of a button, a frame each, as a player does.
    void press(test::MenuRun& run, SDL_GameControllerButton b) {
        for (Uint8 state : {Uint8(SDL_PRESSED), Uint8(SDL_RELEASED)}) {
            SDL_JoystickSetVirtualButton(stick, b, state);
            SDL_JoystickUpdate();
            pump();
            run.d().frames(1);
        }
    }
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
        const float v = m.throttle();
        EXPECT_TRUE(m.run.d().keyUp(key, err)) << err;
        m.run.d().advance(0.1);
        return v;
    };
    m.race();
    EXPECT_FLOAT_EQ(throttleWith("Q"), 1.0f);
    EXPECT_FLOAT_EQ(throttleWith("D"), 0.0f) << "the old key no longer drives";

    m.run.restart();
    m.open();
    EXPECT_EQ(m.shown("throttle", 2), "Q") << "kept across the relaunch";
    m.race();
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

TEST(ControlsPage, ResetBringsEveryKeyAndButtonBackAndARelaunchKeepsThem) {
    ControlsMenu m;
    m.run.tap(ControlsMenu::slot("throttle", 2));
    m.key("K");
    m.run.tap(ControlsMenu::slot("pause", 1));
    m.key("Tab");
    ASSERT_EQ(KeyBindings::keys(Op::Pause), (KeyBindings::Keys{"Tab", "P"}));
    m.pad("connect");
    m.run.tap(ControlsMenu::slot("pause", 2, true));
    m.pad("press", "Guide");
    EXPECT_EQ(m.run.d().text(kPage + "/Panel/Status:text"), "Guide CANNOT BE BOUND") << "the desktop's button";
    m.run.tap(ControlsMenu::slot("pause", 2, true));
    m.pad("press", "RightStick");
    m.run.tap(ControlsMenu::slot("booster", 2, true));
    m.key("Backspace");
    ASSERT_EQ(PadBindings::buttons(Op::Pause), (PadBindings::Buttons{"Start", "RightStick"}));
    m.run.tap(kPage + "/Panel/ResetButton");
    EXPECT_EQ(KeyBindings::table(), KeyBindings::defaults());
    EXPECT_EQ(PadBindings::table(), PadBindings::defaults());
    EXPECT_EQ(m.shown("throttle", 2), "D");
    EXPECT_EQ(m.shown("pause", 1), "Escape");
    EXPECT_EQ(m.shown("pause", 2, true), "");
    EXPECT_EQ(m.shown("booster", 2, true), "RB");
    m.run.restart();
    m.open();
    EXPECT_EQ(KeyBindings::table(), KeyBindings::defaults());
    EXPECT_EQ(PadBindings::table(), PadBindings::defaults());
    EXPECT_EQ(m.shown("throttle", 2), "D");
}

// The pad slots listen for SDL's own pad events. A button another control holds is refused with its
// slot red; a free one binds; in a race the new button drives the throttle and the old one does not,
// also after a relaunch.
TEST(ControlsPage, APadButtonBoundFromARealPadDrivesTheThrottleAndTheOldOneNoLongerDoes) {
    ControlsMenu m;
    SdlPad sdl;
    ASSERT_TRUE(sdl.reader.started());
    ASSERT_NE(sdl.stick, nullptr) << SDL_GetError();
    m.run.d().frames(1);
    ASSERT_EQ(eng::Input::current()->pads().size(), 1u) << "the pad arrived through SDL";
    EXPECT_EQ(m.shown("throttle", 1, true), "A");
    m.run.tap(ControlsMenu::slot("throttle", 1, true));
    EXPECT_EQ(m.page().waitingSlot(), "throttle pad 1");
    EXPECT_TRUE(ControlsPage::takesPad()) << "the pad's menu keys stand aside while it listens";
    sdl.press(m.run, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(m.page().clashSlot(), "stunt pad 1");
    EXPECT_EQ(m.run.d().text(kPage + "/Panel/Status:text"), "X IS STUNT'S BUTTON");
    auto* red = m.run.engine().world().find(ControlsMenu::slot("stunt", 1, true))->get<eng::Image>();
    EXPECT_TRUE(red->color == m.page().clashColor);
    EXPECT_EQ(PadBindings::table(), PadBindings::defaults()) << "nothing changed";

    m.run.tap(ControlsMenu::slot("throttle", 1, true));
    sdl.press(m.run, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(m.page().waitingSlot(), "");
    EXPECT_EQ(m.shown("throttle", 1, true), "LB");
    EXPECT_EQ(m.run.pagesShown(), "ControlsPage") << "the button bound, it pressed nothing on the page";
    EXPECT_NE(m.file().find("throttle=LeftShoulder,"), std::string::npos) << m.file();

    auto drivesWith = [&](const std::string& button) {
        m.pad("down", button);
        m.run.d().advance(0.3);
        const float v = m.throttle();
        m.pad("up", button);
        m.run.d().advance(0.1);
        return v;
    };
    m.pad("connect");  // a second pad, the test driver's, rides the race
    m.race();
    EXPECT_FLOAT_EQ(drivesWith("LeftShoulder"), 1.0f);
    EXPECT_FLOAT_EQ(drivesWith("A"), 0.0f) << "the old button no longer drives";
    m.run.restart();
    m.open();
    EXPECT_EQ(m.shown("throttle", 1, true), "LB") << "kept across the relaunch";
    m.pad("connect");
    m.race();
    EXPECT_FLOAT_EQ(drivesWith("LeftShoulder"), 1.0f);
    EXPECT_FLOAT_EQ(drivesWith("A"), 0.0f);
}

// While a pad slot listens, the pad's B and d-pad are bindings, not the menu's back and moves; once
// bound elsewhere, B, A and the d-pad still work the menu as before. Escape, or the wait running out,
// stops listening.
TEST(ControlsPage, ThePadsMenuButtonsBindWhileListeningAndStillWorkTheMenuWhateverIsBound) {
    ControlsMenu m;
    m.pad("connect");
    // The brake's B gives way to the shoulder, and B becomes the stunt's second button.
    m.run.tap(ControlsMenu::slot("brake", 1, true));
    m.pad("press", "LeftShoulder");
    m.run.tap(ControlsMenu::slot("stunt", 2, true));
    m.pad("press", "B");
    EXPECT_EQ(m.run.pagesShown(), "ControlsPage") << "B bound, it did not go back";
    EXPECT_EQ(PadBindings::buttons(Op::Stunt), (PadBindings::Buttons{"X", "B"}));
    auto* focus = m.run.engine().world().find("Canvas")->get<PadFocus>();
    m.run.tap(ControlsMenu::slot("lean back", 2, true));
    const eng::Button* framed = focus->focused.get();
    m.pad("press", "DpadRight");
    EXPECT_EQ(m.shown("lean back", 2, true), "D-pad \u2192");
    EXPECT_EQ(focus->focused.get(), framed) << "the d-pad bound, it did not move the frame";

    m.run.tap(ControlsMenu::slot("restart", 2, true));
    m.key("Escape");
    EXPECT_EQ(m.page().waitingSlot(), "") << "Escape stops listening";
    m.run.tap(ControlsMenu::slot("restart", 2, true));
    m.run.d().advance(ControlsPage::kWaitSeconds + 0.1);
    EXPECT_EQ(m.page().waitingSlot(), "") << "and so does the wait running out";
    EXPECT_FALSE(ControlsPage::takesPad());

    // The menu's own pad buttons, whatever the race binds: the d-pad moves the frame, A presses, B goes back.
    const eng::Button* before = focus->focused.get();
    m.pad("press", "DpadUp");
    EXPECT_NE(focus->focused.get(), before) << "the d-pad moved the frame";
    m.pad("press", "B");
    m.run.d().advance(0.5);
    EXPECT_EQ(m.run.pagesShown(), "SettingsPage");
    focus->focused = m.run.engine().world().find("Canvas/SettingsPage/ControlsButton")->get<eng::Button>();
    m.pad("press", "A");
    m.run.d().advance(0.5);
    EXPECT_EQ(m.run.pagesShown(), "ControlsPage") << "A pressed the framed CONTROLS";
}

// A slot is emptied by Backspace or CLEAR while it waits, unless it holds its control's last key or
// button; the race no longer hears what was cleared, and a relaunch keeps it so.
TEST(ControlsPage, ClearingASlotLeavesEveryControlABindingAndTheRaceNoLongerHearsIt) {
    ControlsMenu m;
    m.run.tap(ControlsMenu::slot("throttle", 2));
    m.key("Backspace");
    EXPECT_EQ(m.shown("throttle", 2), "");
    m.run.tap(ControlsMenu::slot("throttle", 1));
    m.run.tap(kPage + "/Panel/ClearButton");
    EXPECT_EQ(m.shown("throttle", 1), "\u2192") << "the throttle's last key stays";
    EXPECT_EQ(m.run.d().text(kPage + "/Panel/Status:text"), "THROTTLE KEEPS ITS LAST KEY");
    m.run.tap(ControlsMenu::slot("booster", 2, true));
    m.run.tap(kPage + "/Panel/ClearButton");
    EXPECT_EQ(m.shown("booster", 2, true), "");
    m.run.tap(ControlsMenu::slot("booster", 1, true));
    m.key("Backspace");
    EXPECT_EQ(m.run.d().text(kPage + "/Panel/Status:text"), "BOOSTER KEEPS ITS LAST BUTTON");
    EXPECT_EQ(KeyBindings::keys(Op::Throttle), (KeyBindings::Keys{"RightArrow", ""}));
    EXPECT_EQ(PadBindings::buttons(Op::Booster), (PadBindings::Buttons{"Y", ""}));
    m.run.tap(kPage + "/Panel/ClearButton");
    EXPECT_EQ(m.run.d().text(kPage + "/Panel/Status:text"), "CLICK A SLOT, THEN CLEAR");

    m.run.restart();
    m.open();
    EXPECT_EQ(m.shown("throttle", 2), "");
    EXPECT_EQ(m.shown("booster", 2, true), "");
    m.race();
    std::string err;
    ASSERT_TRUE(m.run.d().keyDown("D", err)) << err;
    m.run.d().advance(0.3);
    EXPECT_FLOAT_EQ(m.throttle(), 0.0f) << "the cleared key drives nothing";
    ASSERT_TRUE(m.run.d().keyUp("D", err)) << err;
}

}  // namespace
