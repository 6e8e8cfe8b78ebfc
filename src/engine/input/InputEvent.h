#pragma once
// One piece of input as the game receives it: the input module's queued events (touches and keys),
// and presses that reach an interface element directly (automation taps on a button). Recordings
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
    };
    /// Kinds above this are unknown to this build (a reader refuses them).
    static constexpr Kind kLastKind = Kind::ElementRelease;

    Kind kind = Kind::TouchDown;
    int id = 0;
    glm::vec2 position{0.0f};
    std::string name;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace eng
