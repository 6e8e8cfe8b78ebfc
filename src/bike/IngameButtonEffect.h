#pragma once
#include "engine/core/Behaviour.h"

/// Press feedback of an on-screen button: it shrinks to 0.6 while held and returns to its resting
/// size 0.8 when let go.
class IngameButtonEffect : public eng::Behaviour {
    ENGINE_BEHAVIOUR(IngameButtonEffect)
public:
    void onTouchDown() override;
    void onTouchUp() override;
};
