#pragma once
// The easing curves of the tween facility. Each maps progress t in [0, 1] to a curve value that is
// exactly 0 at t = 0 and exactly 1 at t = 1, except Punch, which starts and ends at 0.
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

/// The curves, numbered 0..32 in this fixed order (scene data and scripts use the numbers and names).
enum class Ease {
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    Linear,
    Spring,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Punch,
};

inline constexpr int kEaseCount = 33;

/// The curve's value at progress `t`; t is clamped to [0, 1] first. Back, elastic and spring curves
/// overshoot the [0, 1] range in between; punch swings around 0 and returns to it.
double ease(Ease curve, double t);

/// The curve's name as scene data writes it ("easeOutBack", "linear", "spring", "punch").
const char* easeName(Ease curve);
/// The curve by name (exact, case-sensitive) or by number 0..32; nullopt for anything else.
std::optional<Ease> easeFromName(std::string_view name);
std::optional<Ease> easeFromNumber(int n);

/// The names in number order, for field inspection of Ease fields.
const std::vector<const char*>& enumNames(Ease);

}  // namespace eng
