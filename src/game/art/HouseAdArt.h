#pragma once
// What the house ads show: the game's own levels and bikes, painted in the race's flat style, on cards
// with the game's panels and colours.
#include "engine/ads/HouseAdContent.h"

namespace art {
eng::HouseAdContent houseAdContent();
}  // namespace art
