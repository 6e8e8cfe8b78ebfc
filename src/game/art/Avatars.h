#pragma once
// The player's avatar pictures for the profile page and the lobby: riders' faces on the same coloured
// badges as the racer icons, each with its own headgear.
#include <vector>

#include "engine/core/Sprite.h"

namespace art {

constexpr int kAvatarCount = 8;
constexpr int kAvatarSize = 128;

/// Avatar `i` (0..7; other values wrap), kAvatarSize pixels square, painted once and shared.
eng::SpriteRef makeAvatar(int i);
/// All eight, in order.
std::vector<eng::SpriteRef> makeAvatarSet();
/// The picture of a player who chose none: a grey rider's silhouette on the same badge.
eng::SpriteRef unknownAvatar();

}  // namespace art
