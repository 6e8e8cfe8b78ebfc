#pragma once
// Sprites of the profile page and the lobby, painted at start.
#include "engine/core/Sprite.h"

namespace art {

/// A ring of twelve dots fading round the circle (128 pixels); spun, it reads as loading.
eng::SpriteRef spinnerSprite();
/// The chosen-avatar mark (128 pixels): a green ring round the picture with a tick badge at its
/// lower right; laid over an avatar of the same size.
eng::SpriteRef tickMarkSprite();

}  // namespace art
