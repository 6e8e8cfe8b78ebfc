/*
 * Assembles interface pieces in layers: element() makes an object with a rectangle, image() and
 * label() put a graphic on it, and the larger builders combine these into panels, buttons and
 * sliders. The graphics and controls are returned as component pointers, so callers can go on
 * adjusting them. Decorative parts have raycastTarget switched off so that presses go to the
 * control around them.
 */
#include "game/art/UiParts.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiSprites.h"

namespace art {

namespace {
constexpr int kRadius = 14;
}

eng::Color cardColor() { return eng::Color(0.07f, 0.08f, 0.11f, 0.95f); }

// The object is created in the parent's world, so the parent must already belong to one.
eng::SceneObject* element(eng::SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                          glm::vec2 anchor, glm::vec2 pivot) {
    eng::SceneObject* o = parent.world()->create(name, &parent);
    auto* r = o->add<eng::UIRect>();
    r->size = size;
    r->anchor = anchor;
    r->pivot = pivot;
    o->setLocalPosition({pos.x, pos.y, 0});
    return o;
}

eng::Image* image(eng::SceneObject& o, eng::SpriteRef s, eng::Color c, float slice) {
    auto* i = o.add<eng::Image>();
    i->sprite = std::move(s);
    i->color = c;
    i->sliceBorder = slice;
    return i;
}

eng::Text* label(eng::SceneObject& o, const std::string& s, float size, eng::Color c, eng::TextAlign a, bool bold) {
    auto* t = o.add<eng::Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->alignment = a;
    t->bold = bold;
    t->shadowColor = eng::Color(0, 0, 0, 0.45f);
    t->shadowOffset = {1.5f, -1.5f};
    return t;
}

eng::SceneObject* dimmer(eng::SceneObject& parent, const std::string& name, float alpha) {
    eng::SceneObject* o = element(parent, name, {0, 0}, {0, 0});
    // The zero size passed above is a placeholder; fillParent makes the layer take its parent's
    // extent.
    o->get<eng::UIRect>()->fillParent = true;
    image(*o, nullptr, eng::Color(0, 0, 0, alpha));
    return o;
}

eng::Image* panel(eng::SceneObject& o, eng::Color c) {
    // One painted sprite serves every panel of the run.
    static eng::SpriteRef sprite = panelSprite(kRadius);
    // The slice border must come from the same radius as the sprite, or the corners would be cut
    // in the wrong place when the panel is stretched. The colour is a tint on the shared white
    // sprite, so a new colour needs no new painting.
    return image(o, sprite, c, panelBorder(kRadius));
}

// The caption's font size follows the button's height: a button 100 high gets 42. Long texts are
// not shrunk to the width. Passing null for caption is fine when the text won't change.
eng::Button* panelButton(eng::SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 pos,
                         glm::vec2 size, eng::Color c, eng::Text** caption) {
    eng::SceneObject* b = element(parent, name, pos, size);
    panel(*b, c);
    eng::SceneObject* l = element(*b, "Label", {0, 0}, size);
    eng::Text* t = label(*l, text, size.y * 0.42f, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    if (caption) *caption = t;
    return b->add<eng::Button>();
}

void coinIcon(eng::SceneObject& parent, glm::vec2 pos, float size) {
    eng::SceneObject* c = element(parent, "CoinIcon", pos, {size, size});
    static eng::SpriteRef coin = roundButtonSprite(Glyph::Star, hex(0xF4B400));
    image(*c, coin, eng::Color(1, 1, 1, 1))->raycastTarget = false;
}

eng::Slider* slider(eng::SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size, eng::Color fill) {
    // The whole row's height takes presses; the bar drawn in it is thin.
    eng::SceneObject* o = element(parent, name, pos, size);
    // This image is fully transparent and exists to give the row something that presses can hit.
    image(*o, nullptr, eng::Color(0, 0, 0, 0));
    // A row 40 high gets a bar of 12; below a height of 20 the bar stops shrinking at 6.
    const float barHeight = std::max(6.0f, size.y * 0.3f);
    panel(*element(*o, "Track", {0, 0}, {size.x, barHeight}), hex(0x495057))->raycastTarget = false;
    // The fill starts with no width and is anchored and pivoted at the left edge, so widening it
    // grows it to the right from the start of the track.
    eng::SceneObject* f = element(*o, "Fill", {0, 0}, {0, barHeight}, {0, 0.5f}, {0, 0.5f});
    panel(*f, fill)->raycastTarget = false;
    const float knobSize = size.y * 0.8f;
    // Anchored at the row's left edge but pivoted at its own centre, so the knob's middle, not its
    // side, marks the value.
    eng::SceneObject* k = element(*o, "Knob", {0, 0}, {knobSize, knobSize}, {0, 0.5f});
    // The panel's corners, on a knob about their size, round it off.
    eng::Image* knob = panel(*k, eng::Color(1, 1, 1, 1));
    knob->raycastTarget = false;
    auto* s = o->add<eng::Slider>();
    s->fill = f;
    s->knob = k;
    // The knob darkens while held, as a button's panel does.
    o->add<eng::Button>()->targetGraphic = knob;
    return s;
}

}  // namespace art
