#pragma once
#include "engine/core/Behaviour.h"

/// A hazard sensor inside a bike's tree without a latch: every contact it starts with the ground or
/// solid scenery (never a trigger volume) wrecks the player's bike again. On a computer rider's bike
/// it does nothing.
class AiCollisionTest : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AiCollisionTest)
public:
    void onTriggerEnter(eng::Collider2D& other) override;
    void onContactBegin(const eng::Contact2D& contact) override;

private:
    void touched();
};
