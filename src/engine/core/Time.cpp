/*
 * Guards the clock's writable values, refusing bad ones without touching the old.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <initializer_list>

namespace eng {

void Time::setTimeScale(double s) {
    if (std::isfinite(s) && s >= 0 && s <= kMaxScale) scale_ = s;
}

// All three values are checked before the first is written.
bool Time::restore(const Clock& c) {
    for (double v : {c.time, c.unscaledTime, c.scale})
        if (!std::isfinite(v) || v < 0) return false;
    if (c.scale > kMaxScale) return false;
    time_ = c.time;
    unscaledTime_ = c.unscaledTime;
    scale_ = c.scale;
    return true;
}

}  // namespace eng
