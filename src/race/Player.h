#pragma once
#include <string>

#include "engine/core/FieldVisitor.h"

/// One racer's standing on the rank board.
struct Player {
    std::string name;
    float distance = 0;  // straight-line distance to the finish at the last update
    float targetDistance = 0;  // always 0; the first sort key

    /// "distance__name", for diagnostics.
    std::string ToString() const;
    void inspect(eng::Inspector& in) {
        in("name", name);
        in("distance", distance);
        in("targetDistance", targetDistance);
    }
};
