#include "bike/AiCollisionTest.h"

#include "bike/DirtBikeController.h"

void AiCollisionTest::onTriggerEnter(eng::Collider2D&) { touched(); }
void AiCollisionTest::onContactBegin(const eng::Contact2D&) { touched(); }

void AiCollisionTest::touched() {
    auto* bike = object().getInParent<DirtBikeController>();
    if (bike && bike->controltype == DirtBikeController::controlType::PLAYER) bike->DestroyBike();
}
