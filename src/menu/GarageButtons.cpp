#include "menu/GarageButtons.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "menu/GameEnum.h"
#include "menu/UpgradePage.h"

namespace {

bool started(const char* button) {
    if (UpgradePage::_instance.exists()) return true;
    eng::log().info("button \"{}\": the garage has not started in this scene", button);
    return false;
}

bool owned(int index) {
    const std::string s = eng::Prefs::getString(GameEnum::vehiclePurchased);
    return index >= 0 && size_t(index) < s.size() && s[size_t(index)] == '1';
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
    const int index = UpgradePage::_instance->carIndex;
    if (owned(index)) {
        eng::log().info("button \"CarBuy\": vehicle {} is owned already", index);
        return;
    }
    UpgradePage::_instance->BuyClick(index);
}

}  // namespace GarageButtons
