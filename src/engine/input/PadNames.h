#pragma once
// The buttons and axes of a game pad in SDL's game-controller layout (an Xbox-style pad: A at the
// bottom of the four face buttons, B on the right), with the names scripts and logs use.
#include <optional>
#include <string>

namespace eng {

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// Sticks run from -1 to 1 with +1 to the right and up (SDL's y points down; the engine turns it
/// over so that "up" reads as up); triggers from 0 (at rest) to 1 (pulled all the way).
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class PadNames {
public:
    /// "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
    /// "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight".
    static const char* name(PadButton b);
    /// "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger".
    static const char* name(PadAxis a);
    static std::optional<PadButton> button(const std::string& name);
    static std::optional<PadAxis> axis(const std::string& name);
};

}  // namespace eng
