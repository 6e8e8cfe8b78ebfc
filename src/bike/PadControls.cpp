#include "bike/PadControls.h"

#include <algorithm>

using eng::PadAxis;
using eng::PadButton;

const std::vector<PadControls::Binding>& PadControls::bindings() {
    static const std::vector<Binding> map = {
        {Op::Throttle, std::nullopt, PadAxis::RightTrigger, 1},
        {Op::Throttle, PadButton::A, std::nullopt, 1},
        {Op::Brake, std::nullopt, PadAxis::LeftTrigger, 1},
        {Op::Brake, PadButton::B, std::nullopt, 1},
        // The stick pushed up lifts the front, as the Up key does.
        {Op::LeanBack, std::nullopt, PadAxis::LeftY, 1},
        {Op::LeanBack, PadButton::DpadUp, std::nullopt, 1},
        {Op::LeanForward, std::nullopt, PadAxis::LeftY, -1},
        {Op::LeanForward, PadButton::DpadDown, std::nullopt, 1},
        {Op::Stunt, PadButton::X, std::nullopt, 1},
        {Op::Booster, PadButton::Y, std::nullopt, 1},
        {Op::Booster, PadButton::RightShoulder, std::nullopt, 1},
        {Op::Pause, PadButton::Start, std::nullopt, 1},
        {Op::Restart, PadButton::Back, std::nullopt, 1},
    };
    return map;
}

float PadControls::pressed(const eng::Input::Pad& pad, const Binding& b) {
    if (b.button) return pad.held[size_t(*b.button)] ? 1.0f : 0.0f;
    if (!b.axis) return 0;
    const float v = pad.axes[size_t(*b.axis)] * b.sign;
    if (*b.axis == PadAxis::LeftTrigger || *b.axis == PadAxis::RightTrigger) return v > kTriggerRest ? v : 0.0f;
    return v > kStickPush ? 1.0f : 0.0f;
}

int PadControls::held(const eng::Input& in, Op op) {
    int n = 0;
    if (in.blocked()) return n;
    for (const auto& pad : in.pads())
        for (const auto& b : bindings())
            if (b.op == op && pressed(pad, b) > 0) ++n;
    return n;
}

float PadControls::depth(const eng::Input& in, Op op) {
    float d = 0;
    if (in.blocked()) return d;
    for (const auto& pad : in.pads())
        for (const auto& b : bindings())
            if (b.op == op) d = std::max(d, pressed(pad, b));
    return d;
}

bool PadControls::wentDown(const eng::Input& in, Op op) {
    for (const auto& b : bindings())
        if (b.op == op && b.button && in.padWentDown(*b.button)) return true;
    return false;
}

const char* PadControls::name(Op op) {
    switch (op) {
        case Op::Throttle: return "throttle";
        case Op::Brake: return "brake";
        case Op::LeanBack: return "lean back";
        case Op::LeanForward: return "lean forward";
        case Op::Stunt: return "stunt";
        case Op::Booster: return "booster";
        case Op::Pause: return "pause";
        case Op::Restart: return "restart";
    }
    return "?";
}

std::string PadControls::describe() {
    std::string out;
    for (Op op :
         {Op::Throttle, Op::Brake, Op::LeanBack, Op::LeanForward, Op::Stunt, Op::Booster, Op::Pause, Op::Restart}) {
        if (!out.empty()) out += "; ";
        out += std::string(name(op)) + " =";
        bool first = true;
        for (const auto& b : bindings()) {
            if (b.op != op) continue;
            out += first ? " " : " or ";
            first = false;
            if (b.button)
                out += eng::PadNames::name(*b.button);
            else if (b.axis == PadAxis::LeftY)
                out += b.sign > 0 ? "LeftStick up" : "LeftStick down";
            else if (b.axis)
                out += eng::PadNames::name(*b.axis);
        }
    }
    return out;
}
