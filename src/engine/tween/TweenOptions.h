#pragma once
// What every tween takes besides its target and time: easing, delay, loop, clock, axes and space.
#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"

namespace eng {

using TweenId = uint64_t;

enum class TweenLoop {
    None,  ///< runs once and completes
    PingPong,  ///< forth and back, endlessly (never completes; stop it)
};

/// Bit masks of the axes a scale or move tween may change; the other axes keep their value.
struct Axis {
    static constexpr unsigned X = 1, Y = 2, Z = 4, XY = X | Y, XYZ = X | Y | Z;
};

enum class TweenSpace { Local, World };

struct TweenOptions {
    Ease ease = Ease::Linear;
    /// Seconds before the tween starts moving (on the same clock as the tween).
    double delay = 0;
    TweenLoop loop = TweenLoop::None;
    /// Runs on unscaled (real) time, so it also plays while the time scale is 0.
    bool ignoreTimeScale = false;
    /// Which axes of scale or position the tween writes (Axis::X | Axis::Y ...).
    unsigned axes = Axis::XYZ;
    /// Move tweens only: the parent's space (local position) or world space.
    TweenSpace space = TweenSpace::Local;
    /// Keeps the tween running while its object is inactive in the hierarchy; by default it waits.
    bool runWhileInactive = false;
    /// Called once when a tween that does not loop reaches its end. Not called when it is stopped or
    /// its object is destroyed.
    std::function<void()> onComplete;
};

}  // namespace eng
