#pragma once
// The race's pad map: which pad buttons and axes drive which of the player's operations. The buttons
// are the player's to bind (PadBindings); the triggers and the left stick always drive throttle, brake
// and the leans. Each pad binding acts as one more finger on its on-screen button (or one more press
// of its key), so a pad changes nothing about how the controls ramp and count; a trigger's depth caps
// how far its control ramps. While the input is blocked (an ad over the game) the pads drive nothing,
// as the keys.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

class PadControls {
public:
    enum class Op { Throttle, Brake, LeanBack, LeanForward, Stunt, Booster, Pause, Restart };

    /// One way to drive an operation: a button, or an axis pushed toward `sign` (+1: right, up or
    /// pulled; -1: left or down).
    struct Binding {
        Op op;
        std::optional<eng::PadButton> button;
        std::optional<eng::PadAxis> axis;
        float sign = 1;
    };
    /// A stick counts once pushed past this far; a trigger once pulled past kTriggerRest.
    static constexpr float kStickPush = 0.5f;
    static constexpr float kTriggerRest = 0.05f;

    /// How many of the operation's bindings are pressed now, on every pad (each is one finger on its
    /// button: two pads holding A are two fingers on the throttle).
    static int held(const eng::Input& in, Op op);
    /// How far the pads want the control to go: 1 for a pressed button or pushed stick, a trigger's
    /// depth (0..1), the largest of them; 0 when none is pressed.
    static float depth(const eng::Input& in, Op op);
    /// One of the operation's buttons went down this frame.
    static bool wentDown(const eng::Input& in, Op op);

    /// "throttle", "brake", "lean back", "lean forward", "stunt", "booster", "pause", "restart".
    static const char* name(Op op);
    /// The name as the pages' headings show it: "THROTTLE", "LEAN BACK".
    static std::string caption(Op op);
    /// The whole map in one line for the log: "throttle = RightTrigger or A; ...".
    static std::string describe();

private:
    /// How far one binding is pressed on one pad now (0 when it is not).
    static float pressed(const eng::Input::Pad& pad, const Binding& b);
};
