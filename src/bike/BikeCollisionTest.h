#pragma once
#include "engine/core/Behaviour.h"

class DirtBikeController;

/// A hazard sensor inside a bike's tree (a trigger collider). When it starts touching the ground or
/// solid scenery (never a trigger volume such as the finish) it wrecks the player's bike once per race
/// (never after the finish, and with the crash sound), or lifts a computer rider by 2 units and sets
/// it upright on the next frame.
class BikeCollisionTest : public eng::Behaviour {
    ENGINE_BEHAVIOUR(BikeCollisionTest)
public:
    /// This sensor has fired and not been re-armed (the player's never is).
    bool isCollided = false;

    void onTriggerEnter(eng::Collider2D& other) override;
    void onContactBegin(const eng::Contact2D& contact) override;

    /// Destroys `col` 10 s later (for the scene set-up; nothing in the race calls it).
    void DestroyAiBike(eng::SceneObject* col);

    void inspect(eng::Inspector& in) override { in("isCollided", isCollided); }

private:
    void touched();
    eng::Routine liftRider(eng::Handle<DirtBikeController> bike);
};
