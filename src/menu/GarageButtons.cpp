/*
 * Forwards the garage's button presses to the current UpgradePage, once started has found that
 * there is one.
 */
#include "menu/GarageButtons.h"

#include "engine/core/Log.h"
#include "menu/UpgradePage.h"
#include "progress/BikeOwnership.h"

namespace {

bool started(const char* button) {
    if (UpgradePage::_instance.exists()) return true;
    eng::log().info("button \"{}\": the garage has not started in this scene", button);
    return false;
}

}  // namespace

namespace GarageButtons {

void Next() {
    if (started("NextCar")) UpgradePage::_instance->NextClick();
}

void Previous() {
    if (started("PreviousCar")) UpgradePage::_instance->PreviousClick();
}

void Buy() {
    if (!started("CarBuy")) return;
    // Read once, so the ownership test, the log line and the purchase all concern the same
    // vehicle.
    const int index = UpgradePage::_instance->carIndex;
    if (BikeOwnership::Owns(index)) {
        eng::log().info("button \"CarBuy\": vehicle {} is owned already", index);
        return;
    }
    UpgradePage::_instance->BuyClick(index);
}

}  // namespace GarageButtons
