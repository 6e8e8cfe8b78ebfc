#pragma once
#include "engine/core/Behaviour.h"

/// Wheel contact flags, on a wheel collider named "coll_front_wheel" or "coll_rear_wheel": the front
/// flag says the front wheel touched something during the last physics step (cleared every frame); the
/// rear flag says the rear wheel has touched something at least once.
class CollisionTester2D : public eng::Behaviour {
    ENGINE_BEHAVIOUR(CollisionTester2D)
public:
    static inline bool front_collided = false;
    static inline bool rear_collided = false;

    void onContactStay(const eng::Contact2D& contact) override;
    void onFrame() override;

    static void describe(eng::TypeBuilder<CollisionTester2D>& t) {
        t.statics([](eng::Inspector& in) {
            in("front_collided", front_collided);
            in("rear_collided", rear_collided);
        });
    }
};
