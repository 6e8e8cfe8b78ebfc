#pragma once
// Timed routines as C++20 coroutines. A behaviour's member coroutine returns Routine and awaits
// waits in game time, in unscaled time, or until the next frame:
//     eng::Routine Countdown() { co_await eng::wait(1.0); ...; co_await eng::nextFrame(); }
// The scheduler owns the coroutine; it ends (is destroyed) with its object.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

using RoutineId = uint64_t;

enum class WaitKind { None, GameTime, UnscaledTime, NextFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest request;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().request = request; }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (the time scale stretches it).
inline WaitAwaiter wait(double seconds) { return {{WaitKind::GameTime, seconds}}; }
/// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter waitUnscaled(double seconds) { return {{WaitKind::UnscaledTime, seconds}}; }
/// Waits until the next frame's routine pass.
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0}}; }

}  // namespace eng
