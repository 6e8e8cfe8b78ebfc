#pragma once
#include "engine/core/Behaviour.h"

/// The pace of a computer rider. Its drive force is its skill's; what it holds on the flat and up a
/// climb is set against the rolling resistance of its wheels (their angular damping). The grid sets
/// each rider's pace factor: above 1 its wheels roll more freely and it rides that much faster
/// wherever the resistance, not the 18 units/s cut-off of the drive, limits it.
class RiderPace : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RiderPace)
public:
    /// Each wheel's angular damping at pace 1 (the rider template's).
    float wheelDamping = 5.5f;
    /// This rider's pace in the four- and six-rider fields, before the level's own factor.
    float fieldPace = 1;
    /// The pace factor this rider rides at.
    float pace = 1;

    /// Rides at `factor` (at least 0.1): each wheel's damping becomes `wheelDamping` / `factor`.
    void SetPace(float factor);
    void inspect(eng::Inspector& in) override;
};
