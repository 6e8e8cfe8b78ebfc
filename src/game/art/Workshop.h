#pragma once
// The garage backdrop: a workshop (back wall with a roll-up door, tool board, tyre rack, lamps, a
// floor in perspective and a turntable) seen by a camera at z = -10 looking along +z. The bike on
// show stands on the turntable at z = 0 with its wheels on the floor line.
#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"

namespace art {

/// Height of the workshop floor (world y) where the shown bike's wheels touch down.
constexpr float kWorkshopFloorY = -2.4f;

/// Builds the workshop under `parent`, the turntable centred at x = `standX`.
void buildWorkshop(eng::SceneObject& parent, float standX);

}  // namespace art
