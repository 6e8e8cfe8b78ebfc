#pragma once
#include "bike/ButtonHolders.h"
#include "engine/core/Behaviour.h"

/// Press feedback of an on-screen button: it shrinks to 0.6 while a finger or key holds it and
/// returns to its resting size 0.8 when the last lets go.
class IngameButtonEffect : public eng::Behaviour {
    ENGINE_BEHAVIOUR(IngameButtonEffect)
public:
    void onTouchDown() override;
    void onTouchUp() override;
    /// A button hidden while held comes back at its resting size, with nothing holding it.
    void onDeactivate() override;

private:
    ButtonHolders holders_;
};
