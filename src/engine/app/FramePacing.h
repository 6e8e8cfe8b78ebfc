#pragma once
// The pace of a window run. While the window has the player's attention a frame starts at the active
// rate (the display's refresh rate, or a cap the player set; vsync holds it there too where the driver
// has it, and the pacing's own wait where it does not) and every frame is drawn. Once it loses focus, or is minimised
// or hidden, it rests: five frames a second with sleep in between, of which only one a second is drawn, and none while
// it cannot be seen, so a window in the background costs next to nothing. Game time still runs (each resting frame
// steps the physics it is due), so menus and timers keep their pace. Headless runs never use this: their frame time is
// fixed.
#include <chrono>

#include "engine/render/EventListener.h"

namespace eng {

class FramePacing : public EventListener {
public:
    using Duration = std::chrono::microseconds;
    /// Frames a second in front of the player when neither the display nor the player says otherwise.
    static constexpr int kDefaultRate = 60;
    /// The lowest and highest active rates a cap may set.
    static constexpr int kMinRate = 15, kMaxRate = 500;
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
    int rate() const { return resting() ? kRestingRate : activeRate(); }
    /// Frames a second in front: the cap when one is set, else the display's refresh rate, else 60.
    int activeRate() const;
    /// The display's refresh rate (0: unknown) and the player's cap (0: none); both kept in range.
    void setDisplayRate(int hz) { displayRate_ = hz; }
    void setCap(int fps) { cap_ = fps; }
    int cap() const { return cap_; }
    /// Time from the start of one frame to the start of the next.
    Duration frameInterval() const;
    /// How long to wait after a frame that took `spent`, before the next one starts (never negative).
    Duration waitAfter(Duration spent) const;

private:
    bool focused_ = true;  // a window starts in front; only its events say otherwise
    bool visible_ = true;
    int restingFrames_ = 0;  // frames since the window began to rest
    bool exposed_ = false;  // uncovered since the last frame drawn
    int displayRate_ = 0;
    int cap_ = 0;
};

}  // namespace eng
