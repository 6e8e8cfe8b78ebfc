/*
 * Computes easing curve values and converts curves to and from names and numbers. ease clamps the
 * progress and settles both ends before it calls curve, so the formulas there can assume t
 * strictly between 0 and 1. The name table is indexed by the enum's number, so the enum, kNames
 * and kEaseCount have to change together.
 */
#include "engine/tween/Easing.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr double kPi = std::numbers::pi;

// Robert Penner's easing equations in the normalised form of easings.net (t in [0, 1]).
double outBounce(double t) {
    // Four parabolas of equal steepness meet at 1 where t is 1, 2 and 2.5 over 2.75. Between those
    // points the value dips to 0.75, 0.9375 and 0.984375. At t = 0.5 the second piece gives 0.75 +
    // 0.015625 = 0.765625.
    constexpr double n1 = 7.5625, d1 = 2.75;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

double inOutPow(double t, int n) {
    // The two halves mirror each other and meet at 0.5: for n = 3, t = 0.25 gives 4 * 0.015625 =
    // 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

constexpr double kBack = 1.70158;  // Penner's overshoot "s" (10 % overshoot)
// InOutBack halves each swing, so it needs the larger factor to overshoot by 10 % as well.
constexpr double kBackInOut = kBack * 1.525;
// The sine's argument runs over t * 10, so one swing takes 3 / 10 of the tween; the in-out form
// runs over t * 20 and takes 4.5 / 20.
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

double curve(Ease e, double t) {
    switch (e) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return inOutPow(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic: return inOutPow(t, 3);
        case Ease::InQuart: return std::pow(t, 4);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart: return inOutPow(t, 4);
        case Ease::InQuint: return std::pow(t, 5);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint: return inOutPow(t, 5);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Near t = 0 this tends to 2^-10, about 0.001, not to 0; the exact start comes from ease.
        case Ease::InExpo: return std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo: return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        // The root needs t no larger than 1, which the clamp in ease ensures.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::Linear: return t;
        case Ease::Spring:
            // Our own damped spring: 1.5 swings that shrink by e^-4t and by (1 - t), so it overshoots
            // to about 1.18 near t = 1/3, dips just below 1 near t = 2/3 and lands on 1 exactly.
            return 1 - std::cos(3 * kPi * t) * std::exp(-4 * t) * (1 - t);
        // An "in" bounce is the "out" bounce mirrored in both time and value.
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        // Each half runs a whole bounce at half height: t = 0.25 gives (1 - outBounce(0.5)) / 2,
        // about 0.117.
        case Ease::InOutBounce: return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        // Dips below 0 before it rises: t = 0.5 gives 0.338 - 0.425, about -0.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic: return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
        // Swings around 1 with shrinking height: at t = 0.15 the sine is 1, so the value is 1 +
        // 2^-1.5, about 1.354.
        case Ease::OutElastic: return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
        case Ease::Punch:
            // Our own punch: a kick to about +0.8 at t = 0.1, then 2.5 swings that die out as (1 - t)^2.
            return (1 - t) * (1 - t) * std::sin(5 * kPi * t);
    }
    // Reached only by a number outside the enum, which then acts as linear, the same fallback
    // easeName uses.
    return t;
}

const std::vector<const char*> kNames{
    "easeInQuad",     "easeOutQuad",      "easeInOutQuad",  "easeInCubic", "easeOutCubic",  "easeInOutCubic",
    "easeInQuart",    "easeOutQuart",     "easeInOutQuart", "easeInQuint", "easeOutQuint",  "easeInOutQuint",
    "easeInSine",     "easeOutSine",      "easeInOutSine",  "easeInExpo",  "easeOutExpo",   "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",      "easeInOutCirc",  "linear",      "spring",        "easeInBounce",
    "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack", "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch",
};

}  // namespace

double ease(Ease e, double t) {
    if (!(t > 0)) t = 0;  // also catches NaN
    if (t > 1) t = 1;
    // Endpoints are exact by definition rather than by the rounding of pow and cos.
    if (e == Ease::Punch) return (t == 0 || t == 1) ? 0.0 : curve(e, t);
    // Punch has already returned above, because its value at t = 1 is 0 rather than 1.
    if (t == 0) return 0.0;
    if (t == 1) return 1.0;
    return curve(e, t);
}

const char* easeName(Ease e) {
    int i = int(e);
    // The table holds string literals, so the returned pointer stays valid and must not be freed.
    return (i >= 0 && i < kEaseCount) ? kNames[size_t(i)] : "linear";
}

std::optional<Ease> easeFromNumber(int n) {
    if (n < 0 || n >= kEaseCount) return std::nullopt;
    return Ease(n);
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (name == kNames[size_t(i)]) return Ease(i);
    // Names have been tried first. Two digits at most keep n under 100, so it cannot overflow; "7"
    // and "07" both give 7, while "33" is turned down by easeFromNumber.
    if (!name.empty() && name.size() <= 2 && std::isdigit(static_cast<unsigned char>(name[0]))) {
        int n = 0;
        for (char c : name) {
            // A mixed string such as "3x" is refused rather than read as 3.
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        return easeFromNumber(n);
    }
    return std::nullopt;
}

// The unnamed parameter serves only to pick this overload by its type.
const std::vector<const char*>& enumNames(Ease) { return kNames; }

}  // namespace eng
