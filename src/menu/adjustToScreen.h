#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

/// Stretches its object's horizontal world position, and optionally its scale, by the aspect
/// multiplier of the scene's `UIResolutionSet`, once before its first frame; again from the design
/// values when the window changes shape.
class adjustToScreen : public eng::Behaviour {
    ENGINE_BEHAVIOUR(adjustToScreen)
public:
    bool ShouldScale = false;
    bool scalexy = false;

    void onFirstFrame() override { apply(); }
    /// Puts the object back to its design values and adjusts it by the current multiplier.
    void apply();

    void inspect(eng::Inspector& in) override {
        in("ShouldScale", ShouldScale);
        in("scalexy", scalexy);
    }

private:
    bool recorded_ = false;
    glm::vec3 designPosition_{0.0f};
    glm::vec3 designScale_{1.0f};
};
