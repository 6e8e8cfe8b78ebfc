#pragma once
// Small builders for interface pieces in the game's look: positioned elements, tinted panel images,
// shadowed labels and rounded panel buttons with a label.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class Image;
class Slider;
}  // namespace eng

namespace art {

/// A child element of `parent` with a rectangle of `size` design units at `pos` from `anchor`.
eng::SceneObject* element(eng::SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                          glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f});
/// An image on `o` (nine-sliced by `slice` sprite pixels when non-zero).
eng::Image* image(eng::SceneObject& o, eng::SpriteRef s, eng::Color c, float slice = 0);
/// A text on `o` with the game's soft drop shadow.
eng::Text* label(eng::SceneObject& o, const std::string& s, float size, eng::Color c, eng::TextAlign a,
                 bool bold = true);
/// A full-size black layer of `alpha` over `parent`: the back of an overlay page; it catches every press.
eng::SceneObject* dimmer(eng::SceneObject& parent, const std::string& name, float alpha);
/// The menu pages' dark card colour: nearly opaque, so the backdrop's bikes and props never show
/// through the text on it.
eng::Color cardColor();
/// A rounded panel (radius 14) in `c` on `o`, the game's card and row background.
eng::Image* panel(eng::SceneObject& o, eng::Color c);
/// A pressable panel in `c` with a centred white caption; the caption text is returned in `caption`.
eng::Button* panelButton(eng::SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 pos,
                         glm::vec2 size, eng::Color c, eng::Text** caption = nullptr);
/// A slider of `size` at `pos` (eng::Slider, its value from 0 to 1 until set): a thin dark bar across
/// the middle, filled in `fill` up to the value, a white round knob at it. Presses anywhere on its
/// rectangle reach it; its Button makes it a stop for the pads' focus.
eng::Slider* slider(eng::SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size, eng::Color fill);
/// A coin (a gold disc with a star) of `size` design units beside a balance; it lets presses through.
void coinIcon(eng::SceneObject& parent, glm::vec2 pos, float size = 34);

}  // namespace art
