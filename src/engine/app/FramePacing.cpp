/*
 * Window events set the focus, visibility and exposed flags, and from these come a frame's rate,
 * the wait after it and whether it is drawn.
 */
#include "engine/app/FramePacing.h"

#include <algorithm>

#include <SDL_events.h>

namespace eng {

void FramePacing::handleEvent(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: visible_ = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: visible_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        default: break;
    }
}

bool FramePacing::drawThisFrame() {
    if (!resting()) {
        restingFrames_ = 0;
        exposed_ = false;
        return true;
    }
    // The count goes up even when the window is exposed or hidden, so the beat holds: resting
    // frames 0, 5 and 10 are due. While the window is hidden exposed_ stays set, and the first
    // frame after it can be seen again is drawn.
    const bool due = restingFrames_++ % kRestingDrawEvery == 0 || exposed_;
    if (!visible_ || !due) return false;
    exposed_ = false;
    return true;
}

int FramePacing::activeRate() const {
    // A cap wins over the display rate; a cap of 10 is then raised to 15.
    const int r = cap_ > 0 ? cap_ : displayRate_ > 0 ? displayRate_ : kDefaultRate;
    return std::clamp(r, kMinRate, kMaxRate);
}

FramePacing::Duration FramePacing::frameInterval() const { return Duration(std::chrono::seconds(1)) / rate(); }

FramePacing::Duration FramePacing::waitAfter(Duration spent) const {
    const Duration interval = frameInterval();
    return spent < interval ? interval - spent : Duration(0);
}

}  // namespace eng
