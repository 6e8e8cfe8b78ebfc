#pragma once
#include <cstdint>

namespace eng {

/// Game time (scaled), unscaled time and the frame counter. Inside physics steps `deltaTime` is the
/// fixed step.
class Time {
public:
    static constexpr double kFixedStep = 0.02;
    /// Longest frame the loop accepts; slower frames are clamped so physics catch-up stays bounded.
    static constexpr double kMaxFrame = 0.25;

    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return inPhysics_ ? kFixedStep : delta_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    /// Real seconds of every frame run, also those in which the world stood still (Engine::suspendWorld):
    /// for the application's own schedule (run length, screenshots), never for the game's.
    double realTime() const { return realTime_; }
    double fixedDeltaTime() const { return kFixedStep; }
    double timeScale() const { return scale_; }
    /// Negative or non-finite scales are refused (kept at the previous value).
    void setTimeScale(double s);
    uint64_t frameCount() const { return frame_; }

    /// Game and real time and the time scale: what a replayed race must start from to see the same
    /// waits fall due in the same frames (their sums are rounded the same way only from the same start).
    struct Clock {
        double time = 0, unscaledTime = 0, scale = 1;
    };
    Clock clock() const { return {time_, unscaledTime_, scale_}; }
    /// False (and nothing changes) for a clock with a negative or non-finite value.
    bool restore(const Clock& c);
    bool inPhysicsStep() const { return inPhysics_; }

private:
    friend class Engine;
    double time_ = 0, unscaledTime_ = 0, delta_ = 0, unscaledDelta_ = 0, scale_ = 1, realTime_ = 0;
    uint64_t frame_ = 0;
    bool inPhysics_ = false;
};

}  // namespace eng
