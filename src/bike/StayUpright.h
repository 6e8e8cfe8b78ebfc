#pragma once
#include "engine/core/Behaviour.h"

/// Keeps a bike's name plate and marker level while the bike pitches, so they stay readable.
class StayUpright : public eng::Behaviour {
    ENGINE_BEHAVIOUR(StayUpright)
public:
    void onLateFrame() override { object().setRotation(glm::quat(1, 0, 0, 0)); }
};
