#pragma once
// Sprites of the profile page, painted at start (the lobby spins the interface's spinnerSprite).
#include "engine/core/Sprite.h"

namespace art {

/// The chosen-avatar mark (128 pixels): a green ring round the picture with a tick badge at its
/// lower right; laid over an avatar of the same size.
eng::SpriteRef tickMarkSprite();

}  // namespace art
