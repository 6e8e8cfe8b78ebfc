/*
 * Tallies integer and real draws in one loop; counts covers at most 1000 values from low, while
 * the extremes take in every draw.
 */
#include "dev/RandomDrawTester.h"

#include <algorithm>

#include "engine/core/Engine.h"

void RandomDrawTester::Draw() {
    auto& rng = eng::engine().random();
    int span = std::max(0, std::min(high - low, 1000));  // a count per value, bounded
    counts.assign(size_t(span), 0);
    // The extremes start swapped so that the first draw sets them; with draws at 0 they stay
    // swapped.
    minSeen = high;
    maxSeen = low;
    minReal = float(high);
    maxReal = float(low);
    for (int i = 0; i < draws; ++i) {
        int v = rng.range(low, high);
        minSeen = std::min(minSeen, v);
        maxSeen = std::max(maxSeen, v);
        if (v - low >= 0 && v - low < span) ++counts[size_t(v - low)];
        float f = rng.range(float(low), float(high));
        minReal = std::min(minReal, f);
        maxReal = std::max(maxReal, f);
    }
}
