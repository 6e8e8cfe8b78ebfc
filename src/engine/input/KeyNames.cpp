#include "engine/input/KeyNames.h"

#include <array>
#include <utility>

namespace eng {

namespace {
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
}  // namespace

std::optional<std::string> KeyNames::fromKeycode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    for (auto& [k, n] : kNamed)
        if (k == key) return std::string(n);
    return std::nullopt;
}

bool KeyNames::isKnown(const std::string& name) {
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
    for (int i = 1; i <= 12; ++i)
        if (name == "F" + std::to_string(i)) return true;
    for (auto& [k, n] : kNamed)
        if (name == n) return true;
    return false;
}

}  // namespace eng
