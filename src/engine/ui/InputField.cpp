#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
// Length of the well-formed UTF-8 sequence at s[i], or 0 when malformed.
size_t sequenceAt(const std::string& s, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    return n;
}
}  // namespace

size_t InputField::codePoints(const std::string& s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceAt(s, i);
        i += n ? n : 1;
        ++count;
    }
    return count;
}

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
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    // Only a well-formed sequence is removed whole; a stray continuation byte goes alone.
    if (sequenceAt(text, i) != text.size() - i) i = text.size() - 1;
    text.erase(i);
    refresh();
}

void InputField::setText(const std::string& utf8) {
    text.clear();
    appendText(utf8);
}

void InputField::onFocusChanged(bool on) {
    focused_ = on;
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
    if (EventSystem::focused() == this) EventSystem::setFocused(nullptr);
}

void InputField::refresh() {
    if (Text* t = textComponent.get()) {
        // The shown text is exactly the typed text: scripts and pages read it back.
        t->text = text;
    }
    if (Graphic* p = placeholder.get()) p->setEnabled(text.empty());
}

void InputField::inspect(Inspector& in) {
    in("text", text);
    in("characterLimit", characterLimit);
    in("interactable", interactable);
    in("textComponent", textComponent);
    in("placeholder", placeholder);
    in.readOnly("focused", Value(focused_));
}

}  // namespace eng
