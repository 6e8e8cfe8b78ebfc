/*
 * Turns pointer presses into a pressed state and a tint, and clicks into binding runs. The tint is
 * worked out again each late frame, so a direct write to `interactable` or a tint colour shows
 * without a setter.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

Button& Button::addOnClick(ClickBinding b) {
    onClick.push_back(std::move(b));
    return *this;
}

bool Button::accepts() const { return interactable && isActiveAndEnabled(); }

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return owner() ? ownGraphic_.on(&object()) : nullptr;
}

void Button::refreshTint() {
    Graphic* g = graphic();
    if (!g) return;
    if (!interactable)
        g->setTint(disabledTint);
    else
        g->setTint(pressed_ ? pressedTint : Color::white());
}

bool Button::click() {
    if (!accepts()) return false;
    ++clicks_;
    // A binding may change the list (or destroy this button): run a copy.
    auto bindings = onClick;
    // From here on no member is touched, as a binding may have destroyed the button; that is why
    // the count goes up first.
    for (const auto& b : bindings) b.invoke();
    return true;
}

void Button::onPointerDown() {
    if (!accepts()) return;
    pressed_ = true;
    refreshTint();
}

void Button::onPointerUp() {
    pressed_ = false;
    refreshTint();
}

void Button::onLateFrame() {
    // A button disabled while held drops its press, so enabling it again does not bring the
    // pressed tint back.
    if (!interactable) pressed_ = false;
    refreshTint();
}

void Button::onDeactivate() {
    pressed_ = false;
    refreshTint();
}

void Button::inspect(Inspector& in) {
    in("interactable", interactable);
    in("onClick", onClick);
    in("targetGraphic", targetGraphic);
    in("pressedTint", pressedTint);
    in("disabledTint", disabledTint);
    in.readOnly("pressed", Value(pressed_));
    in.readOnly("clickCount", Value(clicks_));
}

}  // namespace eng
