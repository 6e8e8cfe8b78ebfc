#pragma once
// Sprites of the interface, painted at start: panels, round buttons with glyphs, bar pieces, markers.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"

namespace art {

enum class Glyph { ArrowRight, ArrowLeft, RotateBack, RotateForward, Star, Reset, Play, Check, Trophy, Bolt, Wheel };

/// A white rounded rectangle for nine-slicing (border = radius + 2 pixels); tint it with the image colour.
eng::SpriteRef panelSprite(int radius);
/// Border to give Image::sliceBorder for a panel sprite of that radius.
inline float panelBorder(int radius) { return float(radius + 2); }
/// A white rounded ring (radius 18, 6 pixels wide) for nine-slicing around a focused button.
eng::SpriteRef focusRingSprite();
/// Border to give Image::sliceBorder for the focus ring.
inline float focusRingBorder() { return 22; }
/// A round button (192 pixels) in `color` with a white glyph.
eng::SpriteRef roundButtonSprite(Glyph g, eng::Color color);
/// A white glyph alone (128 pixels).
eng::SpriteRef glyphSprite(Glyph g);
/// The route bar's chequered finish flag and green start flag (64 pixels).
eng::SpriteRef flagSprite(bool finish);
/// A loading spinner: a white ring with a bright head fading into a tail (128 pixels).
eng::SpriteRef spinnerSprite();
/// A white ring (192 pixels, a tenth of its size wide) for a radial fill; tint it with the image colour.
eng::SpriteRef ringSprite();
/// A round map marker with a white rim (48 pixels).
eng::SpriteRef markerSprite(eng::Color c);

}  // namespace art
