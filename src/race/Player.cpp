/*
 * Puts the distance first and the name after two underscores.
 */
#include "race/Player.h"

#include "engine/core/Value.h"

std::string Player::ToString() const { return eng::formatFloat(distance) + "__" + name; }
