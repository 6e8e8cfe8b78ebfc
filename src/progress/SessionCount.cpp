/*
 * Adds one to the stored launch count, treating a negative value as 0 and staying at the largest
 * int32_t instead of overflowing.
 */
#include "progress/SessionCount.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Prefs.h"

int32_t SessionCount::Read() { return std::max<int32_t>(0, eng::Prefs::getInt(kKey)); }

int32_t SessionCount::CountLaunch() {
    const int32_t before = Read();
    const int32_t now = before < std::numeric_limits<int32_t>::max() ? before + 1 : before;
    eng::Prefs::setInt(kKey, now);
    return now;
}
