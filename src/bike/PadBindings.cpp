/*
 * Keeps the one process-wide table of pad buttons for the race's operations and turns its entries
 * into the short labels players know. Names are checked against the engine's pad buttons when the
 * table judges a binding, and translated only for display.
 */
#include "bike/PadBindings.h"

#include <utility>

using Op = PadBindings::Op;

BindingTable& PadBindings::bindings() {
    static BindingTable t = [] {
        Table d;
        d[size_t(Op::Throttle)] = {"A", ""};
        d[size_t(Op::Brake)] = {"B", ""};
        d[size_t(Op::LeanBack)] = {"DpadUp", ""};
        d[size_t(Op::LeanForward)] = {"DpadDown", ""};
        d[size_t(Op::Stunt)] = {"X", ""};
        d[size_t(Op::Booster)] = {"Y", "RightShoulder"};
        d[size_t(Op::Pause)] = {"Start", ""};
        d[size_t(Op::Restart)] = {"Back", ""};
        return BindingTable(
            d,
            [](const std::string& name) {
                // An unknown name yields no button and is refused before bindable is asked; Guide
                // is a known name but fails there.
                auto b = eng::PadNames::button(name);
                return b && bindable(*b);
            },
            "button");
    }();
    return t;
}

std::string PadBindings::shownName(const std::string& button) {
    static constexpr std::pair<const char*, const char*> kShown[] = {
        {"LeftShoulder", "LB"},       {"RightShoulder", "RB"},      {"LeftStick", "LS"},
        {"RightStick", "RS"},         {"DpadUp", "D-pad \u2191"},   {"DpadDown", "D-pad \u2193"},
        {"DpadLeft", "D-pad \u2190"}, {"DpadRight", "D-pad \u2192"}};
    // Face buttons are not listed, so the booster's defaults read "Y or RB".
    for (const auto& [name, text] : kShown)
        if (button == name) return text;
    return button;
}

std::string PadBindings::describeForPlayer(Op op) { return bindings().describe(op, shownName, "no button"); }
