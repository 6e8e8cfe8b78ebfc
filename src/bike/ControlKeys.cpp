#include "bike/ControlKeys.h"

#include "bike/DirtBikeController.h"
#include "engine/input/Input.h"

void ControlKeys::onFrame() {
    const auto* input = eng::Input::current();
    std::set<std::string> held;
    if (input)
        for (const auto& [key, button] : DirtBikeController::keyButtons())
            if (input->isHeld(key)) held.insert(button);
    if (held == pressed_) return;
    for (size_t i = 0; i < object().childCount(); ++i) {
        eng::SceneObject* button = object().child(i);
        const bool now = held.count(button->name) > 0, before = pressed_.count(button->name) > 0;
        // Two keys on one button (Right and D) are one finger: it is pressed once and let go once.
        if (now && !before) eng::Input::sendTouchDown(*button);
        if (!now && before) eng::Input::sendTouchUp(*button);
    }
    pressed_ = std::move(held);
}
