/*
 * Checks gamepad input at two levels. The PadInput tests feed pad events straight into the input
 * service and read the merged state of all pads after a frame. The Gamepads tests attach virtual
 * SDL pads and let real SDL events pass through eng::Gamepads into the same service. In both, an
 * event shows its effect once a frame has run, and a pad has to be announced before its buttons
 * and axes count.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/prefs/LogCapture.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"

namespace {

using eng::PadAxis;
using eng::PadButton;

class PadInput : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::Input& input = eng::Input::install(engine);
    void frame() { engine.frame(1.0 / 60.0); }
};

TEST_F(PadInput, ButtonsGoDownAndUpOnceAndAxesTakeTheFurthestPadFromRest) {
    input.padAdded(7, "first");
    input.padAdded(9, "second");
    input.padButton(7, PadButton::A, true);
    input.padAxis(7, PadAxis::LeftY, 0.3f);
    input.padAxis(9, PadAxis::LeftY, -0.8f);
    input.padAxis(9, PadAxis::RightTrigger, 2.0f);  // beyond its range: clamped
    // Both pads are merged for the reads below. On LeftY the second pad wins because 0.8 is
    // further from zero than 0.3, and its sign is kept.
    frame();
    ASSERT_EQ(input.pads().size(), 2u);
    EXPECT_EQ(input.pads()[0].name, "first");
    EXPECT_TRUE(input.isPadHeld(PadButton::A));
    EXPECT_TRUE(input.padWentDown(PadButton::A));
    EXPECT_FLOAT_EQ(input.padValue(PadAxis::LeftY), -0.8f);
    EXPECT_FLOAT_EQ(input.padValue(PadAxis::RightTrigger), 1.0f);
    frame();
    EXPECT_TRUE(input.isPadHeld(PadButton::A));
    EXPECT_FALSE(input.padWentDown(PadButton::A));
    // A second pad pressing what the first holds is a press of its own; the first letting go is not
    // the button coming up while the other still holds it.
    input.padButton(9, PadButton::A, true);
    input.padButton(7, PadButton::A, false);
    frame();
    EXPECT_TRUE(input.padWentDown(PadButton::A));
    EXPECT_TRUE(input.isPadHeld(PadButton::A));
    // The second pad is the last one holding A, so now the merged button comes up.
    input.padButton(9, PadButton::A, false);
    frame();
    EXPECT_TRUE(input.padWentUp(PadButton::A));
    EXPECT_FALSE(input.isPadHeld(PadButton::A));
}

TEST_F(PadInput, AnUnpluggedPadLetsGoOfItsButtonsAndEventsOfUnknownPadsAreDropped) {
    input.padButton(3, PadButton::B, true);  // never announced
    input.padAdded(1, "pad");
    input.padButton(1, PadButton::X, true);
    input.padAxis(1, PadAxis::LeftTrigger, 0.6f);
    frame();
    EXPECT_FALSE(input.isPadHeld(PadButton::B));
    EXPECT_TRUE(input.isPadHeld(PadButton::X));
    // No release is sent for X. Removing the pad has to produce it, and to put the trigger back to
    // 0, or the game would see them held for good.
    input.padRemoved(1);
    frame();
    EXPECT_TRUE(input.pads().empty());
    EXPECT_TRUE(input.padWentUp(PadButton::X));
    EXPECT_FALSE(input.isPadHeld(PadButton::X));
    EXPECT_EQ(input.padValue(PadAxis::LeftTrigger), 0.0f);
    // Plugged in again under the same id: a fresh pad.
    input.padAdded(1, "pad");
    frame();
    EXPECT_FALSE(input.isPadHeld(PadButton::X));
}

TEST_F(PadInput, ABlockHidesPadsAndAFocusLossLetsGoOfEverything) {
    input.padAdded(0, "pad");
    input.padButton(0, PadButton::Start, true);
    input.padAxis(0, PadAxis::RightTrigger, 0.9f);
    input.keyDown("RightArrow");
    frame();
    // A block acts at once, without a frame. The press was applied in the frame just run, so
    // padWentDown would still be true here if the block did not hide it.
    input.setBlocked(true);
    EXPECT_FALSE(input.isPadHeld(PadButton::Start));
    EXPECT_FALSE(input.padWentDown(PadButton::Start));
    EXPECT_EQ(input.padValue(PadAxis::RightTrigger), 0.0f);
    EXPECT_EQ(input.pads().size(), 1u);  // still listed
    input.setBlocked(false);

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handleEvent(lost);
    frame();
    // lostFocus marks the one frame in which the loss was applied, while hasFocus keeps its value
    // until the focus returns.
    EXPECT_TRUE(input.lostFocus());
    EXPECT_FALSE(input.hasFocus());
    EXPECT_FALSE(input.isPadHeld(PadButton::Start));
    EXPECT_EQ(input.padValue(PadAxis::RightTrigger), 0.0f);
    EXPECT_FALSE(input.isHeld("RightArrow"));
    frame();
    EXPECT_FALSE(input.lostFocus());  // once, in the frame it happened
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    input.handleEvent(gained);
    frame();
    EXPECT_TRUE(input.hasFocus());
    EXPECT_FALSE(input.lostFocus());
}

TEST_F(PadInput, PadEventsDoNotTakeTouchIds) {
    input.padAdded(1, "pad");
    input.padButton(1, PadButton::A, true);
    // Pad ids and touch ids are numbered apart: with pad 1 in use, 1 is still the first free touch
    // id.
    EXPECT_EQ(input.freeTouchId(), 1);
}

// SDL's own path: a virtual pad of SDL's game-controller layout, plugged in, pressed and unplugged.
TEST(Gamepads, AnSdlPadArrivesAsPadEventsAndLeavesOnUnplug) {
    eng::Engine engine;
    eng::Input& input = eng::Input::install(engine);
    eng::Gamepads pads;
    ASSERT_TRUE(pads.started());
    // Attached after Gamepads has started, so the pad has to arrive through SDL's device-added
    // event. The call returns a device index, or a negative number on failure.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // One turn of a main loop: SDL gathers its events, each one goes through Gamepads to the input
    // service, and the frame applies what was queued.
    auto pump = [&] {
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) pads.handleEvent(e, input);
        engine.frame(1.0 / 60.0);
    };
    pump();
    ASSERT_EQ(input.pads().size(), 1u);
    ASSERT_EQ(pads.openCount(), 1u);
    // A device index is a place in SDL's current list, while the instance id stays with the
    // device. SDL finds a joystick by instance id only if it is open, so a non-null result also
    // shows that Gamepads opened it.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL's up
    // A virtual pad's trigger spans the joystick's whole range: its middle is the trigger half pulled.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    // Values set on a virtual pad become SDL events when the joysticks are updated, so this comes
    // before the events are polled.
    SDL_JoystickUpdate();
    pump();
    EXPECT_TRUE(input.isPadHeld(PadButton::A));
    EXPECT_FLOAT_EQ(input.padValue(PadAxis::LeftY), 1.0f);  // up reads as up
    // Zero is the middle of -32768 to 32767, which maps to about 0.5. The range is not quite
    // symmetric, hence the tolerance.
    EXPECT_NEAR(input.padValue(PadAxis::RightTrigger), 0.5f, 0.01f);
    SDL_JoystickDetachVirtual(device);
    // A was never released, so the padWentUp seen after this pump comes from the unplugging.
    pump();
    EXPECT_TRUE(input.pads().empty());
    EXPECT_TRUE(input.padWentUp(PadButton::A));
    EXPECT_EQ(pads.openCount(), 0u);
}

// A pad's own name is outside text: its log line shows control bytes escaped, never raw.
TEST(Gamepads, APadsNameIsLoggedEscaped) {
    eng::Engine engine;
    eng::Input& input = eng::Input::install(engine);
    // Declared before the Gamepads object, so the capture is already running when pads connect and
    // outlives that object.
    prefs_test::LogCapture logged;
    eng::Gamepads pads(true);
    ASSERT_TRUE(pads.started());
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Evil\x1b[2J\nfake: line";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e)) pads.handleEvent(e, input);
    // SDL's joystick list is shared by the whole process, so the pad is detached again and its
    // events are drained before the log is read.
    SDL_JoystickDetachVirtual(device);
    SDL_PumpEvents();
    while (SDL_PollEvent(&e)) pads.handleEvent(e, input);
    // The loop's other check would also pass with no lines logged at all; this flag makes sure the
    // connect line was really there.
    bool seen = false;
    for (const std::string& line : logged.lines()) {
        EXPECT_EQ(line.find_first_of("\x1b\n"), std::string::npos) << line;
        // Each control byte is expected as a backslash, an x and two upper-case hex digits: the
        // escape byte as \x1B and the newline as \x0A.
        if (line.find("connected: 'Evil\\x1B[2J\\x0Afake: line'") != std::string::npos) seen = true;
    }
    EXPECT_TRUE(seen);
}

}  // namespace
