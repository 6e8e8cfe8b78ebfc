#include "bike/AiCollisionTest.h"

#include "bike/DirtBikeController.h"
#include "engine/physics2d/Collider2D.h"

// Only solid things are hazards: the finish and other trigger volumes are ridden through.
void AiCollisionTest::onTriggerEnter(eng::Collider2D& other) {
    if (!other.isTrigger) touched();
}
void AiCollisionTest::onContactBegin(const eng::Contact2D&) { touched(); }

void AiCollisionTest::touched() {
    auto* bike = object().getInParent<DirtBikeController>();
    if (bike && bike->controltype == DirtBikeController::controlType::PLAYER && bike->hazardsArmed())
        bike->DestroyBike();
}
