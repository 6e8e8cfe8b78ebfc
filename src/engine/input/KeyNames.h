#pragma once
#include <optional>
#include <string>

#include <SDL_keycode.h>
#include <SDL_scancode.h>

namespace eng {

/// The engine's key names: "A".."Z", "0".."9", "Space", "Return", "Escape", "Backspace", "Tab",
/// "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
/// "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "F1".."F12".
class KeyNames {
public:
    /// The name of an SDL key, or nothing for keys the engine does not name.
    static std::optional<std::string> fromKeycode(SDL_Keycode key);
    /// The name of the key at a physical position, named after what a US keyboard prints there
    /// (SDL_SCANCODE_W is "W" on every layout: the key above S, whatever its label), or nothing for
    /// positions the engine does not name.
    static std::optional<std::string> fromScancode(SDL_Scancode code);
    /// Whether `name` is one of the names above (scripts check names before pressing them).
    static bool isKnown(const std::string& name);
};

}  // namespace eng
