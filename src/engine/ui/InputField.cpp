/*
 * Edits a UTF-8 string, mirrors it into a Text and keeps a blinking caret at its end. Edits go
 * through appendText or backspace, and both finish in refresh(), which updates the shown text and
 * the placeholder. Focus is held by EventSystem, which calls onFocusChanged; focused_ is the
 * field's own copy. onLateFrame then decides whether the caret shows and where.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace eng {

namespace {
// Length of the well-formed UTF-8 sequence at s[i], or 0 when malformed.
size_t sequenceAt(const std::string& s, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // The lead byte's high bits give the length: 0xC3 is 110 00011 in binary, so two bytes. A
    // continuation byte matches none of the patterns and yields 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    return n;
}

// Real time now; fields can outlive their engine in teardown, where the caret no longer matters.
double realNow() { return Engine::exists() ? engine().time().unscaledTime() : 0.0; }
}  // namespace

size_t InputField::codePoints(const std::string& s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceAt(s, i);
        // A malformed byte counts as one character, which also keeps the loop moving.
        i += n ? n : 1;
        ++count;
    }
    return count;
}

// Appends whole sequences until the limit, which counts code points, not bytes: with a limit of 5,
// "abc" plus "déf" becomes "abcdé". Malformed bytes and control characters are dropped without
// using up the limit.
void InputField::appendText(const std::string& utf8) {
    size_t have = codePoints(text);
    size_t limit = characterLimit > 0 ? size_t(characterLimit) : SIZE_MAX;
    for (size_t i = 0; i < utf8.size() && have < limit;) {
        size_t n = sequenceAt(utf8, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (!(n == 1 && static_cast<unsigned char>(utf8[i]) < 0x20) && !(n == 1 && utf8[i] == 0x7f)) {
            text.append(utf8, i, n);
            ++have;
        }
        i += n;
    }
    refresh();
}

void InputField::backspace() {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead byte: for "aé" (61 C3 A9) i goes from 2 to 1,
    // and both bytes of the é are erased.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    // Only a well-formed sequence is removed whole; a stray continuation byte goes alone.
    if (sequenceAt(text, i) != text.size() - i) i = text.size() - 1;
    text.erase(i);
    refresh();
}

void InputField::setText(const std::string& utf8) {
    text.clear();
    // Goes through appendText so the same filter and limit apply.
    appendText(utf8);
}

void InputField::onFocusChanged(bool on) {
    focused_ = on;
    // Restarts the blink so the caret shows at once on focus.
    blinkStart_ = realNow();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

void InputField::onPointerDown() {
    if (interactable) EventSystem::setFocused(this);
}

void InputField::onActivate() { refresh(); }

void InputField::onDeactivate() {
    // The check keeps a field that is deactivated from taking the focus away from another one.
    if (EventSystem::focused() == this) EventSystem::setFocused(nullptr);
    if (Graphic* c = caret.get()) c->setEnabled(false);
}

bool InputField::caretShown() const {
    if (!focused_ || !interactable) return false;
    if (caretBlinkRate <= 0) return true;
    // One cycle is twice the blink rate, shown in its first half. At 0.5 the caret is on until 0.5
    // s and off until 1 s; 1.7 s gives phase 0.7, hidden.
    double phase = std::fmod(realNow() - blinkStart_, 2.0 * double(caretBlinkRate));
    return phase < double(caretBlinkRate);
}

void InputField::onLateFrame() {
    Graphic* c = caret.get();
    if (!c) return;
    bool show = caretShown();
    if (show) placeCaret();
    if (c->enabled() != show) c->setEnabled(show);
}

void InputField::placeCaret() {
    Graphic* c = caret.get();
    Text* t = textComponent.get();
    if (!c || !c->owner() || !t || !t->owner()) return;
    // The shown text's width in design units, measured at the size it renders at on a 720-unit screen.
    float width = 0;
    if (!text.empty() && t->fontSize > 0) {
        int px = TextCache::renderSize(t->fontSize);
        // Measured in pixels at size px, then scaled back to units: 200 pixels at px 40 and font
        // size 30 make 150 units.
        if (px > 0) width = float(TextCache::shared().measure(text, px, t->bold).x) * t->fontSize / float(px);
    }
    glm::vec2 size(0), pivot(0.5f);
    if (UIPlacement p = placeElement(*t->owner()); p.valid()) {
        size = p.max - p.min;
        // The pivot is where local zero falls inside the rectangle: from -50 to 150 it is 0.25.
        // The lower bound avoids dividing by a zero size.
        pivot = -p.min / glm::max(size, glm::vec2(1e-6f));
    } else if (const UIRect* r = t->owner()->get<UIRect>()) {
        size = r->size;
        pivot = r->pivot;
    }
    float left = -pivot.x * size.x, right = left + size.x, centre = (left + right) * 0.5f;
    int col = int(t->alignment) % 3;
    // Right-aligned text grows leftward, so its end stays at the right edge.
    float edge = col == 0 ? left + width : col == 1 ? centre + width * 0.5f : right;
    glm::vec3 lp = c->owner()->localPosition();
    // The x is taken from the rectangle's centre, plus a gap of 2 units. With left = -50, right =
    // 150 and left-aligned text 60 wide, edge is 10, centre 50 and x is -38.
    c->owner()->setLocalPosition({edge - centre + 2.0f, lp.y, lp.z});
}

void InputField::refresh() {
    if (Text* t = textComponent.get()) {
        // The shown text is exactly the typed text: scripts and pages read it back.
        t->text = text;
    }
    // Each edit restarts the blink, so the caret stays visible while typing.
    blinkStart_ = realNow();
    if (Graphic* p = placeholder.get()) p->setEnabled(text.empty());
}

void InputField::inspect(Inspector& in) {
    in("text", text);
    in("characterLimit", characterLimit);
    in("interactable", interactable);
    in("textComponent", textComponent);
    in("placeholder", placeholder);
    in("caret", caret);
    in("caretBlinkRate", caretBlinkRate);
    in.readOnly("focused", Value(focused_));
}

}  // namespace eng
