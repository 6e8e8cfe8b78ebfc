#pragma once
// The ten racer icons (helmets on coloured badges, numbered 1 to 10; entry 9 is the player's), also
// used as the lobby's opponent pictures ("aiicons").
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"

namespace art {

constexpr int kIconCount = 10;
constexpr int kIconSize = 128;

class Painter;

/// The icons' round badge: a soft shadow, a white rim and a vertical gradient of `badge`, filling a
/// square canvas (also the avatars' background).
void paintIconBadge(Painter& p, eng::Color badge);

/// Icon `i` (0..9; other values wrap), kIconSize pixels square.
eng::SpriteRef makeIcon(int i);
/// All ten, in order.
std::vector<eng::SpriteRef> makeIconSet();
/// Writes the ten icons as icon_00.png .. icon_09.png into `folder` (created if missing). False with
/// `error` set when a file cannot be written.
bool writeIconPngs(const std::string& folder, std::string& error);

}  // namespace art
