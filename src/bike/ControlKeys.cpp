#include "bike/ControlKeys.h"

#include "bike/DirtBikeController.h"
#include "bike/PadControls.h"
#include "engine/input/Input.h"

namespace {
// The pads' bindings hold the same buttons as the keys (PadControls: a binding is one more finger).
constexpr std::pair<PadControls::Op, const char*> kPadButtons[] = {{PadControls::Op::Throttle, "ForwardInput"},
                                                                   {PadControls::Op::Brake, "BackwardInput"},
                                                                   {PadControls::Op::LeanBack, "LeftLean"},
                                                                   {PadControls::Op::LeanForward, "RightLean"}};
}  // namespace

void ControlKeys::onFrame() {
    const auto* input = eng::Input::current();
    std::set<std::string> held;
    if (input) {
        for (const auto& [key, button] : DirtBikeController::keyButtons())
            if (input->isHeld(key)) held.insert(button);
        for (const auto& [op, button] : kPadButtons)
            if (PadControls::held(*input, op) > 0) held.insert(button);
    }
    if (held == pressed_) return;
    for (size_t i = 0; i < object().childCount(); ++i) {
        eng::SceneObject* button = object().child(i);
        const bool now = held.count(button->name) > 0, before = pressed_.count(button->name) > 0;
        // Two keys (or a key and a pad) on one button are one press: pressed once and let go once.
        if (now && !before) eng::Input::sendTouchDown(*button);
        if (!now && before) eng::Input::sendTouchUp(*button);
    }
    pressed_ = std::move(held);
}
