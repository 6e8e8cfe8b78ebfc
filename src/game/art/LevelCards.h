#pragma once
// Pictures of the level selection's buttons: a card in its theme's colours (sky, hills, ground), the
// lock that covers a level not yet reached, the page's backdrop, and a hand that points at something to press.
#include "engine/core/Sprite.h"
#include "game/art/Themes.h"

namespace art {

/// Pixel size of a level card (and of its lock overlay).
constexpr int kLevelCardW = 190, kLevelCardH = 240;

/// A level card of `theme` (painted once per theme for the run).
eng::SpriteRef levelCardSprite(ThemeKind theme);
/// The lock overlay: a dark veil over the card with a padlock.
eng::SpriteRef levelLockSprite();
/// The level selection's backdrop: an evening sky over rows of hills, stretched over the page.
eng::SpriteRef levelPageBackdropSprite();
/// A pointing hand (white glove, dark outline), finger up, 128 x 160 pixels.
eng::SpriteRef handSprite();

}  // namespace art
