/*
 * Stores a time scale if it is finite and not negative.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace eng {

void Time::setTimeScale(double s) {
    if (std::isfinite(s) && s >= 0) scale_ = s;
}

}  // namespace eng
