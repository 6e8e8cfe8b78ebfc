#pragma once
// The icon of each award, shared by the menu's awards page and the race's badge: a round badge with a
// glyph, coloured by what the award is for (the race size's colour for the win awards).
#include <vector>

#include "engine/core/Sprite.h"
#include "progress/Awards.h"

namespace scenes {

eng::SpriteRef awardIcon(const Awards::Award& a);
/// awardIcon of every award, in Awards::List() order.
std::vector<eng::SpriteRef> awardIcons();

}  // namespace scenes
