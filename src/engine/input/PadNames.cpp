/*
 * Maps pad buttons and axes to fixed names and back, through two arrays indexed by enum value.
 * Input events carry a button or axis as such a name and recordings store it as text, so after a
 * rename here the names in existing recordings would no longer be found.
 */
#include "engine/input/PadNames.h"

#include <array>

namespace eng {

namespace {
// Entries must stand in PadButton's order, since the index is the enum value. One name too many
// fails to compile, but one too few leaves a null pointer at the end, which button() would compare
// with a string.
constexpr std::array<const char*, size_t(PadButton::Count)> kButtons{"A",
                                                                     "B",
                                                                     "X",
                                                                     "Y",
                                                                     "Back",
                                                                     "Guide",
                                                                     "Start",
                                                                     "LeftStick",
                                                                     "RightStick",
                                                                     "LeftShoulder",
                                                                     "RightShoulder",
                                                                     "DpadUp",
                                                                     "DpadDown",
                                                                     "DpadLeft",
                                                                     "DpadRight"};
constexpr std::array<const char*, size_t(PadAxis::Count)> kAxes{"LeftX",  "LeftY",       "RightX",
                                                                "RightY", "LeftTrigger", "RightTrigger"};
}  // namespace

// Count or anything past it gives "?" instead of reading beyond the array.
const char* PadNames::name(PadButton b) { return size_t(b) < kButtons.size() ? kButtons[size_t(b)] : "?"; }
const char* PadNames::name(PadAxis a) { return size_t(a) < kAxes.size() ? kAxes[size_t(a)] : "?"; }

// The match is exact: "B" is found at index 1 and becomes PadButton(1), while "b" or "?" gives
// nullopt.
std::optional<PadButton> PadNames::button(const std::string& n) {
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (n == kButtons[i]) return PadButton(i);
    return std::nullopt;
}

std::optional<PadAxis> PadNames::axis(const std::string& n) {
    for (size_t i = 0; i < kAxes.size(); ++i)
        if (n == kAxes[i]) return PadAxis(i);
    return std::nullopt;
}

}  // namespace eng
