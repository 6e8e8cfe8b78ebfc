#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "../flow/FlowRun.h"
#include "bike/PadControls.h"
#include "engine/input/Input.h"
#include "race/RacePause.h"

namespace {

using test::FlowRun;
using test::Mode;

struct PadRace : FlowRun {
    eng::Driver& d() { return run.d(); }
    void connect(int pad) {
        std::string err;
        ASSERT_TRUE(d().padConnect(pad, "Test Pad " + std::to_string(pad), err)) << err;
    }
    void disconnect(int pad) {
        std::string err;
        ASSERT_TRUE(d().padDisconnect(pad, err)) << err;
    }
    void down(int pad, const std::string& b) {
        std::string err;
        ASSERT_TRUE(d().padDown(pad, b, err)) << err;
    }
    void up(int pad, const std::string& b) {
        std::string err;
        ASSERT_TRUE(d().padUp(pad, b, err)) << err;
    }
    void axis(int pad, const std::string& a, double v) {
        std::string err;
        ASSERT_TRUE(d().padAxis(pad, a, v, err)) << err;
    }
    /// A started six-racer race with pad 0 connected, a few steps in.
    void startWithPad() {
        race(Mode::sixPlayers);
        connect(0);
        steps(2);
        start();
        steps(3);
    }
};

// Each pad button and axis of the race's map, to the control it drives: the value of the player's
// `_vertical` (throttle - brake) or `_horizontal` (lean forward - lean back) after 1, 3 and 12
// physics steps. Buttons ramp by a tenth a step as the keys do; a trigger ramps the same way, up to
// its depth; a stick counts once pushed past halfway.
struct AnalogRow {
    const char* binding;
    std::optional<std::string> button;
    std::optional<std::pair<std::string, double>> axis;
    bool vertical;  // else horizontal
    float after1, after3, after12;
};

class PadAnalog : public ::testing::TestWithParam<AnalogRow> {};

TEST_P(PadAnalog, EachBindingDrivesItsControl) {
    const AnalogRow& row = GetParam();
    PadRace f;
    f.startWithPad();
    if (row.button) f.down(0, *row.button);
    if (row.axis) f.axis(0, row.axis->first, row.axis->second);
    auto value = [&] { return row.vertical ? f.player()._vertical : f.player()._horizontal; };
    f.step();
    EXPECT_NEAR(value(), row.after1, 1e-5);
    f.steps(2);
    EXPECT_NEAR(value(), row.after3, 1e-5);
    f.steps(9);
    EXPECT_NEAR(value(), row.after12, 1e-5);
    // Let go: the control drops to zero at the next step, as a key's does.
    if (row.button) f.up(0, *row.button);
    if (row.axis) f.axis(0, row.axis->first, 0);
    f.step();
    EXPECT_EQ(value(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PadAnalog,
    ::testing::Values(
        AnalogRow{"A throttles", "A", std::nullopt, true, 0.1f, 0.3f, 1.0f},
        AnalogRow{"right trigger all the way", std::nullopt, {{"RightTrigger", 1.0}}, true, 0.1f, 0.3f, 1.0f},
        AnalogRow{"right trigger 0.45 deep", std::nullopt, {{"RightTrigger", 0.45}}, true, 0.1f, 0.3f, 0.45f},
        AnalogRow{"right trigger at rest noise", std::nullopt, {{"RightTrigger", 0.03}}, true, 0, 0, 0},
        AnalogRow{"B brakes", "B", std::nullopt, true, -0.1f, -0.3f, -1.0f},
        AnalogRow{"left trigger 0.25 deep", std::nullopt, {{"LeftTrigger", 0.25}}, true, -0.1f, -0.25f, -0.25f},
        AnalogRow{"d-pad up leans back", "DpadUp", std::nullopt, false, -0.1f, -0.3f, -1.0f},
        AnalogRow{"stick up leans back", std::nullopt, {{"LeftY", 0.9}}, false, -0.1f, -0.3f, -1.0f},
        AnalogRow{"d-pad down leans forward", "DpadDown", std::nullopt, false, 0.1f, 0.3f, 1.0f},
        AnalogRow{"stick down leans forward", std::nullopt, {{"LeftY", -1.0}}, false, 0.1f, 0.3f, 1.0f},
        AnalogRow{"stick a little up is not a lean", std::nullopt, {{"LeftY", 0.4}}, false, 0, 0, 0},
        AnalogRow{"stick sideways is not a lean", std::nullopt, {{"LeftX", 1.0}}, false, 0, 0, 0},
        AnalogRow{"Y does not drive", "Y", std::nullopt, true, 0, 0, 0}),
    [](const auto& i) {
        std::string n = i.param.binding;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// The operations a pad presses: each is the operation the keys and the touch buttons drive.
TEST(PadOperations, XPressesTheStuntButtonAsSpaceDoes) {
    for (bool viaPad : {true, false}) {
        SCOPED_TRACE(viaPad ? "pad X" : "Space");
        PadRace f;
        f.race(Mode::twoPlayers);
        f.connect(0);
        f.step();
        auto& button = f.gm().stuntBtn->object();
        f.step();
        EXPECT_FALSE(f.playerStunts().isdoingStunt);
        button.setActive(true);  // shown, as in the air
        std::string err;
        ASSERT_TRUE(viaPad ? f.d().padPress(0, "X", err) : f.d().key("Space", err)) << err;
        f.d().frames(1);
        EXPECT_TRUE(f.playerStunts().isdoingStunt);
        EXPECT_EQ(f.run.engine().time().timeScale(), 0.4);
        EXPECT_EQ(f.gm().stuntBtn->clickCount(), 1);
    }
}

TEST(PadOperations, YAndTheRightShoulderFireTheBoosterAndStartPauses) {
    for (const char* b : {"Y", "RightShoulder"}) {
        SCOPED_TRACE(b);
        PadRace f;
        f.startWithPad();
        EXPECT_FALSE(f.player().Isbooster);
        std::string err;
        ASSERT_TRUE(f.d().padPress(0, b, err)) << err;
        f.steps(2);
        EXPECT_TRUE(f.player().Isbooster);
    }
    PadRace f;
    f.startWithPad();
    std::string err;
    ASSERT_TRUE(f.d().padPress(0, "Start", err)) << err;
    f.step();
    EXPECT_TRUE(RacePause::paused());
}

// A pad's binding is one more finger beside the keys and the other pad: two of them ramp twice as
// fast, and each control drops only when nothing holds it.
TEST(PadHotPlug, ASecondPadJoinsAndEitherOneLeavingLeavesTheOtherDriving) {
    PadRace f;
    f.startWithPad();
    f.down(0, "A");
    f.steps(3);
    EXPECT_NEAR(f.player()._vertical, 0.3f, 1e-5);
    f.connect(1);  // plugged in mid-race
    f.step();
    f.down(1, "A");
    f.step();
    EXPECT_NEAR(f.player()._vertical, 0.6f, 1e-5);  // 0.4 + 2 fingers
    f.axis(1, "LeftY", -1.0);  // the second pad leans forward
    f.steps(10);
    EXPECT_NEAR(f.player()._vertical, 1.0f, 1e-5);
    EXPECT_NEAR(f.player()._horizontal, 1.0f, 1e-5);

    f.disconnect(0);  // pad 0's held A goes with it; pad 1 still holds its own
    f.step();
    EXPECT_NEAR(f.player()._vertical, 1.0f, 1e-5);
    ASSERT_EQ(eng::Input::current()->pads().size(), 1u);
    f.disconnect(1);
    f.step();
    EXPECT_EQ(f.player()._vertical, 0.0f);
    EXPECT_EQ(f.player()._horizontal, 0.0f);

    // A pad that comes back drives again at once.
    f.connect(0);
    f.down(0, "B");
    f.step();
    EXPECT_NEAR(f.player()._vertical, -0.1f, 1e-5);
}

TEST(PadHotPlug, APadButtonBesideAKeyIsOneMoreFinger) {
    PadRace f;
    f.startWithPad();
    f.keyDown("RightArrow");
    f.down(0, "A");
    f.steps(2);
    EXPECT_NEAR(f.player()._vertical, 0.4f, 1e-5);
    f.keyUp("RightArrow");
    f.step();
    EXPECT_NEAR(f.player()._vertical, 0.5f, 1e-5);
    // The trigger's depth caps only what the pads alone ask: a key still takes the throttle to 1.
    f.up(0, "A");
    f.axis(0, "RightTrigger", 0.3);
    f.step();
    EXPECT_NEAR(f.player()._vertical, 0.3f, 1e-5);
    f.keyDown("RightArrow");
    f.steps(4);
    EXPECT_NEAR(f.player()._vertical, 1.0f, 1e-5);
}

TEST(PadMap, TheLogLineNamesEveryOperation) {
    const std::string line = PadControls::describe();
    EXPECT_EQ(line,
              "throttle = RightTrigger or A; brake = LeftTrigger or B; lean back = LeftStick up or DpadUp; "
              "lean forward = LeftStick down or DpadDown; stunt = X; booster = Y or RightShoulder; pause = Start; "
              "restart = Back");
}

}  // namespace

namespace {

struct PadFeedbackCase {
    const char* binding;
    std::optional<std::string> button;
    std::optional<std::pair<std::string, double>> axis;
    const char* onScreen;
    float pressed;  // the on-screen button's scale while held; 0.8 at rest
};

// A pad player sees what the game heard, as a keyboard player does: a held binding gives its
// on-screen button the press a finger gives, and a trigger barely touched (at rest) gives none.
TEST(PadFeedback, AHeldBindingPressesItsOnScreenButtonAsAKeyDoes) {
    const PadFeedbackCase cases[] = {
        {"A", "A", std::nullopt, "ForwardInput", 1.0f},
        {"right trigger half", std::nullopt, {{"RightTrigger", 0.5}}, "ForwardInput", 1.0f},
        {"right trigger at rest", std::nullopt, {{"RightTrigger", 0.03}}, "ForwardInput", 0.8f},
        {"B", "B", std::nullopt, "BackwardInput", 1.0f},
        {"left trigger", std::nullopt, {{"LeftTrigger", 0.7}}, "BackwardInput", 1.0f},
        {"d-pad up", "DpadUp", std::nullopt, "LeftLean", 0.6f},
        {"stick up", std::nullopt, {{"LeftY", 0.9}}, "LeftLean", 0.6f},
        {"d-pad down", "DpadDown", std::nullopt, "RightLean", 0.6f},
        {"stick down", std::nullopt, {{"LeftY", -0.9}}, "RightLean", 0.6f},
    };
    PadRace f;
    f.race(Mode::onePlayer);
    f.connect(0);
    f.steps(3);
    auto& world = f.run.engine().world();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binding);
        auto* o = world.find(c.onScreen);
        ASSERT_NE(o, nullptr);
        if (c.button) f.down(0, *c.button);
        if (c.axis) f.axis(0, c.axis->first, c.axis->second);
        f.steps(8);
        EXPECT_FLOAT_EQ(o->localScale().x, c.pressed);
        if (c.button) f.up(0, *c.button);
        if (c.axis) f.axis(0, c.axis->first, 0);
        f.steps(8);
        EXPECT_FLOAT_EQ(o->localScale().x, 0.8f);
    }
    // A key and a pad on one pedal are one press: it stays pressed until the last lets go.
    auto* pedal = world.find("ForwardInput");
    f.keyDown("RightArrow");
    f.down(0, "A");
    f.steps(8);
    f.keyUp("RightArrow");
    f.steps(8);
    EXPECT_FLOAT_EQ(pedal->localScale().x, 1.0f) << "the pad still holds it";
    f.up(0, "A");
    f.steps(8);
    EXPECT_FLOAT_EQ(pedal->localScale().x, 0.8f);
}

}  // namespace
