#pragma once
// The pace of a window run. While the window has the player's attention a frame starts every 1/60 s
// (vsync may hold it there too) and every frame is drawn. Once it loses focus, or is minimised or
// hidden, it rests: five frames a second with sleep in between, of which only one a second is drawn,
// and none while it cannot be seen, so a window in the background costs next to nothing. Game time
// still runs (each resting frame steps the physics it is due), so menus and timers keep their pace.
// Headless runs never use this: their frame time is fixed.
#include <chrono>

#include "engine/render/EventListener.h"

namespace eng {

class FramePacing : public EventListener {
public:
    using Duration = std::chrono::microseconds;
    /// Frames a second with the window in front of the player.
    static constexpr int kActiveRate = 60;
    /// Frames a second at rest: one every 0.2 s, under the engine's 0.25 s frame clamp, so that game
    /// time loses nothing.
    static constexpr int kRestingRate = 5;
    /// At rest one frame in this many is drawn (once a second): drawing is nearly all of a frame's cost.
    static constexpr int kRestingDrawEvery = 5;

    /// Focus lost or gained, minimised, hidden, restored, shown or uncovered; every other event is
    /// ignored.
    void handleEvent(const SDL_Event& e) override;

    bool focused() const { return focused_; }
    bool visible() const { return visible_; }
    /// The window rests while it has no focus or cannot be seen.
    bool resting() const { return !focused_ || !visible_; }
    /// Called as each frame starts: whether that frame is drawn. Every frame in front; at rest the
    /// first, one in kRestingDrawEvery and the next after the window was uncovered (its picture must
    /// be put back), while the window can be seen; none while it cannot.
    bool drawThisFrame();
    /// Frames a second now.
    int rate() const { return resting() ? kRestingRate : kActiveRate; }
    /// Time from the start of one frame to the start of the next.
    Duration frameInterval() const;
    /// How long to wait after a frame that took `spent`, before the next one starts (never negative).
    Duration waitAfter(Duration spent) const;

private:
    bool focused_ = true;  // a window starts in front; only its events say otherwise
    bool visible_ = true;
    int restingFrames_ = 0;  // frames since the window began to rest
    bool exposed_ = false;  // uncovered since the last frame drawn
};

}  // namespace eng
