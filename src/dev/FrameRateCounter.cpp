/*
 * Averages the frame rate over windows of unscaled time: 30 frames in a window of 0.5 s give 60,
 * and then a new window starts.
 */
#include "dev/FrameRateCounter.h"

#include <cmath>

#include "engine/core/Engine.h"

void FrameRateCounter::onFrame() {
    double now = eng::engine().time().unscaledTime();
    if (windowStart_ < 0) windowStart_ = now;
    ++frames_;
    double span = now - windowStart_;
    if (span >= interval && span > 0) {
        fps = float(frames_ / span);
        if (auto* t = readout.get()) t->text = std::to_string(std::lround(fps)) + " FPS";
        frames_ = 0;
        windowStart_ = now;
    }
}
