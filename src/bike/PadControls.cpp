/*
 * Turns the state of all pads into a finger count, a depth and a press event for each operation.
 * Fixed axes and the player's buttons are brought into one Binding form, so the queries and the
 * log text walk them alike. Pad state is read afresh on each call and nothing is stored here.
 */
#include "bike/PadControls.h"

#include <algorithm>
#include <cctype>

#include "bike/PadBindings.h"

using eng::PadAxis;
using eng::PadButton;

namespace {
// The axes drive by how far they are pushed, which no button can: they are not the player's to bind.
const PadControls::Binding kAxes[] = {
    {PadControls::Op::Throttle, std::nullopt, PadAxis::RightTrigger, 1},
    {PadControls::Op::Brake, std::nullopt, PadAxis::LeftTrigger, 1},
    // The stick pushed up lifts the front, as the Up key does.
    {PadControls::Op::LeanBack, std::nullopt, PadAxis::LeftY, 1},
    {PadControls::Op::LeanForward, std::nullopt, PadAxis::LeftY, -1},
};

// Calls `f` with each binding of `op`: its fixed axes, then its bound buttons.
template <class F>
void eachBinding(PadControls::Op op, F&& f) {
    for (const auto& b : kAxes)
        if (b.op == op) f(b);
    // Names are resolved at each call, so a rebinding takes effect at the next query; an empty or
    // unknown name that gives no button is passed over.
    for (const std::string& name : PadBindings::buttons(op))
        if (auto button = eng::PadNames::button(name)) f(PadControls::Binding{op, button, std::nullopt, 1});
}
}  // namespace

float PadControls::pressed(const eng::Input::Pad& pad, const Binding& b) {
    if (b.button) return pad.held[size_t(*b.button)] ? 1.0f : 0.0f;
    if (!b.axis) return 0;
    // The sign makes the wanted direction positive: LeftY at -0.7 gives 0.7 for leaning forward
    // and -0.7 for leaning back, so one stick never drives both leans.
    const float v = pad.axes[size_t(*b.axis)] * b.sign;
    // A trigger keeps its analogue depth, 0.3 staying 0.3, while 0.04 counts as rest. A stick is
    // all or nothing: 0.6 gives 1 and 0.5 gives 0.
    if (*b.axis == PadAxis::LeftTrigger || *b.axis == PadAxis::RightTrigger) return v > kTriggerRest ? v : 0.0f;
    return v > kStickPush ? 1.0f : 0.0f;
}

int PadControls::held(const eng::Input& in, Op op) {
    int n = 0;
    if (in.blocked()) return n;
    // The comparison adds 1 however deep the press, so a half-pulled trigger and A held on one pad
    // make two fingers under the default bindings.
    for (const auto& pad : in.pads()) eachBinding(op, [&](const Binding& b) { n += pressed(pad, b) > 0; });
    return n;
}

float PadControls::depth(const eng::Input& in, Op op) {
    float d = 0;
    if (in.blocked()) return d;
    // The largest value wins rather than the sum, so a trigger at 0.4 with a bound button held
    // gives 1.
    for (const auto& pad : in.pads()) eachBinding(op, [&](const Binding& b) { d = std::max(d, pressed(pad, b)); });
    return d;
}

bool PadControls::wentDown(const eng::Input& in, Op op) {
    bool down = false;
    // Axis bindings carry no button and are ignored, so pulling a trigger is never reported as a
    // press.
    eachBinding(op, [&](const Binding& b) { down = down || (b.button && in.padWentDown(*b.button)); });
    return down;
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

std::string PadControls::caption(Op op) {
    std::string out = name(op);
    // The cast matters because std::toupper is undefined for negative char values other than EOF.
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string PadControls::describe() {
    std::string out;
    for (Op op : BindingTable::ops()) {
        if (!out.empty()) out += "; ";
        out += std::string(name(op)) + " =";
        bool first = true;
        eachBinding(op, [&](const Binding& b) {
            out += first ? " " : " or ";
            first = false;
            // LeftY serves both leans, so its sign picks the wording; other axes go by their
            // engine name.
            if (b.button)
                out += eng::PadNames::name(*b.button);
            else if (b.axis == PadAxis::LeftY)
                out += b.sign > 0 ? "LeftStick up" : "LeftStick down";
            else if (b.axis)
                out += eng::PadNames::name(*b.axis);
        });
    }
    return out;
}
