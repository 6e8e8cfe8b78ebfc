#pragma once
// Sprites of the profile page and the lobby, painted at start (the spinner is the shared one of UiSprites).
#include "engine/core/Sprite.h"

namespace art {

/// The chosen-avatar mark (128 pixels): a green ring round the picture with a tick badge at its
/// lower right; laid over an avatar of the same size.
eng::SpriteRef tickMarkSprite();

}  // namespace art
