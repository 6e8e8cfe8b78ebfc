#include "bike/BikeCollisionTest.h"

#include "bike/DirtBikeController.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"

// Only solid things are hazards: the finish and other trigger volumes are ridden through.
void BikeCollisionTest::onTriggerEnter(eng::Collider2D& other) {
    if (!other.isTrigger) touched();
}
void BikeCollisionTest::onContactBegin(const eng::Contact2D&) { touched(); }

void BikeCollisionTest::touched() {
    if (isCollided) return;
    // The nearest controller above is the bike's root, wherever the set-up files the bike.
    auto* bike = object().getInParent<DirtBikeController>();
    if (!bike) return;
    if (bike->controltype == DirtBikeController::controlType::PLAYER) {
        if (!bike->hazardsArmed()) return;  // the bike is in or just back from a crash
        if (!bike->reachedFinish) bike->DestroyBike();
        isCollided = true;
        return;
    }
    isCollided = true;
    startRoutine(liftRider(bike));
}

eng::Routine BikeCollisionTest::liftRider(eng::Handle<DirtBikeController> bike) {
    co_await eng::nextFrame();
    if (auto* b = bike.get()) {
        b->object().translate({0, 2, 0});
        b->object().setEulerAngles({0, 0, 0});
    }
    isCollided = false;
}

void BikeCollisionTest::DestroyAiBike(eng::SceneObject* col) {
    if (col) eng::engine().world().destroy(col, 10);
}
