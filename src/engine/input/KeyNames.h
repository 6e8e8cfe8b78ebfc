#pragma once
#include <optional>
#include <string>

#include <SDL_keycode.h>

namespace eng {

/// The engine's key names: "A".."Z", "0".."9", "Space", "Return", "Escape", "Backspace", "Tab",
/// "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
/// "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "F1".."F12".
class KeyNames {
public:
    /// The name of an SDL key, or nothing for keys the engine does not name.
    static std::optional<std::string> fromKeycode(SDL_Keycode key);
    /// Whether `name` is one of the names above (scripts check names before pressing them).
    static bool isKnown(const std::string& name);
};

}  // namespace eng
