/*
 * Turns a rider's pace factor into angular damping on both wheels.
 */
#include "bike/RiderPace.h"

#include <algorithm>

#include "bike/DirtBikeController.h"

void RiderPace::SetPace(float factor) {
    // The floor keeps the divisor positive; pace 1.1 turns damping 5.5 into 5. The pace is stored
    // even without a bike.
    pace = std::max(0.1f, factor);
    auto* bike = object().get<DirtBikeController>();
    if (!bike) return;
    for (auto* wheel : {bike->frontwheel.get(), bike->backwheel.get()})
        if (wheel) wheel->angularDamping = wheelDamping / pace;
}

void RiderPace::inspect(eng::Inspector& in) {
    in("wheelDamping", wheelDamping);
    in("fieldPace", fieldPace);
    in("pace", pace);
}
