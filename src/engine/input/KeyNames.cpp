/*
 * Turns SDL keycodes and scancodes into the engine's key names, and checks whether a name is one
 * of them. Letters, digits and F1 to F12 are computed from their offset within a contiguous SDL
 * range, while the remaining keys come from two tables searched from the top. A key found by
 * neither way gives nullopt.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <utility>

namespace eng {

namespace {
// isKnown() takes its special names from this table alone, so a name added to kNamedPositions must
// be added here too. Return stands twice because the main and keypad Enter keys share it, so a
// name does not always lead back to a single key.
constexpr std::array<std::pair<SDL_Keycode, const char*>, 17> kNamed{{
    {SDLK_SPACE, "Space"},
    {SDLK_RETURN, "Return"},
    {SDLK_ESCAPE, "Escape"},
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_TAB, "Tab"},
    {SDLK_LSHIFT, "LeftShift"},
    {SDLK_RSHIFT, "RightShift"},
    {SDLK_LCTRL, "LeftControl"},
    {SDLK_RCTRL, "RightControl"},
    {SDLK_LALT, "LeftAlt"},
    {SDLK_RALT, "RightAlt"},
    {SDLK_LEFT, "LeftArrow"},
    {SDLK_RIGHT, "RightArrow"},
    {SDLK_UP, "UpArrow"},
    {SDLK_DOWN, "DownArrow"},
    {SDLK_KP_ENTER, "Return"},
    {SDLK_DELETE, "Delete"},
}};
// The same keys by position.
constexpr std::array<std::pair<SDL_Scancode, const char*>, 17> kNamedPositions{{
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_RETURN, "Return"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_LSHIFT, "LeftShift"},
    {SDL_SCANCODE_RSHIFT, "RightShift"},
    {SDL_SCANCODE_LCTRL, "LeftControl"},
    {SDL_SCANCODE_RCTRL, "RightControl"},
    {SDL_SCANCODE_LALT, "LeftAlt"},
    {SDL_SCANCODE_RALT, "RightAlt"},
    {SDL_SCANCODE_LEFT, "LeftArrow"},
    {SDL_SCANCODE_RIGHT, "RightArrow"},
    {SDL_SCANCODE_UP, "UpArrow"},
    {SDL_SCANCODE_DOWN, "DownArrow"},
    {SDL_SCANCODE_KP_ENTER, "Return"},
    {SDL_SCANCODE_DELETE, "Delete"},
}};
}  // namespace

std::optional<std::string> KeyNames::fromKeycode(SDL_Keycode key) {
    // SDL's letter keycodes are the lowercase characters, so SDLK_c lies 2 past SDLK_a and gives
    // "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    // F1 is offset 0, hence the added 1: SDLK_F12 lies 11 past it and gives "F12".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    for (auto& [k, n] : kNamed)
        if (k == key) return std::string(n);
    return std::nullopt;
}

std::optional<std::string> KeyNames::fromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return std::string(1, char('A' + (code - SDL_SCANCODE_A)));
    // SDL numbers the digit row 1 to 9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return std::string(1, char('1' + (code - SDL_SCANCODE_1)));
    if (code == SDL_SCANCODE_0) return "0";
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return "F" + std::to_string(1 + (code - SDL_SCANCODE_F1));
    for (auto& [c, n] : kNamedPositions)
        if (c == code) return std::string(n);
    return std::nullopt;
}

bool KeyNames::isKnown(const std::string& name) {
    // Names are case-sensitive: "W" is accepted here, while "w" fails this test and the ones
    // below.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
    for (int i = 1; i <= 12; ++i)
        if (name == "F" + std::to_string(i)) return true;
    for (auto& [k, n] : kNamed)
        if (name == n) return true;
    return false;
}

}  // namespace eng
