#pragma once
// The lobby's status line, shared by the player's slot and every opponent slot: "CONNECTING" with
// dots counting up on a second line until the slot's owner connects, then "CONNECTED." in green.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace eng {
class SceneObject;
}

class ConnectingStatus {
public:
    static inline const std::string kDots[3] = {"CONNECTING\n.", "CONNECTING\n..", "CONNECTING\n..."};
    static inline const std::string kConnected = "CONNECTED.";
    /// The connected text's colour (alpha 225 of 255, as the lobby was designed).
    static eng::Color connectedColor() { return eng::Color::bytes(0, 118, 11, 225); }
    /// Degrees per second of frame time a loading image turns about its own z axis.
    static constexpr float kSpinSpeed = -500.0f;

    /// Steps `text` through the three dot texts, `delayToDots` seconds (game time) apart, and checks
    /// `connected` before the first and after each third step; once it is set, waits a frame and shows
    /// the connected text (playing the connect chime when `chime`). The routine belongs to the owner
    /// of `connected` and `delayToDots`, so both outlive it.
    static eng::Routine run(eng::Handle<eng::Text> text, const bool& connected, const float& delayToDots, bool chime);
    /// Turns a loading image by one frame's worth of spin.
    static void spin(eng::SceneObject* loadingImage);
};
