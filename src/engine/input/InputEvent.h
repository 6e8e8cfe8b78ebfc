#pragma once
// One piece of input as the game receives it: the input module's queued events (touches, keys, game
// pads, the mouse wheel and the window's focus), and presses that reach an interface element directly (automation taps
// on a button). Recordings
// store these, tagged by kind, so a new kind of device is one more kind, not a new format.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

namespace eng {

struct InputEvent {
    enum class Kind : uint8_t {
        TouchDown,  // id, position
        TouchMove,  // id, position
        TouchUp,  // id
        KeyDown,  // name: the key's engine name
        KeyUp,  // name
        ElementPress,  // name: the interface element's object path
        ElementRelease,  // name
        PadAdded,  // id: the pad; name: what it calls itself
        PadRemoved,  // id
        PadButton,  // id; name: the button's PadNames name; position.x: 1 down, 0 up
        PadAxis,  // id; name: the axis's PadNames name; position.x: its value
        Focus,  // position.x: 1 gained, 0 lost
        Wheel,  // id: notches turned, + away from the user (up); position: the pointer, screen pixels
    };
    /// Kinds above this are unknown to this build (a reader refuses them).
    static constexpr Kind kLastKind = Kind::Wheel;

    Kind kind = Kind::TouchDown;
    int id = 0;
    glm::vec2 position{0.0f};
    std::string name;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace eng
