/*
 * Maps the race's operations to key names and answers from that map which operations are held or
 * newly pressed. One process-wide table backs every query, so polling and the texts shown to the
 * player follow the same bindings. The polling methods walk an operation's slots, while the
 * describing ones turn those slots into text.
 */
#include "bike/KeyBindings.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

using Op = KeyBindings::Op;

BindingTable& KeyBindings::bindings() {
    // A function-local static is built on the first call, so callers need no set-up step before
    // their first query.
    static BindingTable t = [] {
        Table d;
        d[size_t(Op::Throttle)] = {"RightArrow", "D"};
        d[size_t(Op::Brake)] = {"LeftArrow", "A"};
        d[size_t(Op::LeanBack)] = {"UpArrow", "W"};
        d[size_t(Op::LeanForward)] = {"DownArrow", "S"};
        d[size_t(Op::Stunt)] = {"Space", ""};
        d[size_t(Op::Booster)] = {"LeftShift", ""};
        d[size_t(Op::Pause)] = {"Escape", "P"};
        d[size_t(Op::Restart)] = {"R", ""};
        return BindingTable(
            d, [](const std::string& k) { return eng::KeyNames::isKnown(k); }, "key");
    }();
    return t;
}

int KeyBindings::held(const eng::Input& in, Op op) {
    int n = 0;
    // Each held key adds 1 and an empty slot adds nothing: under the defaults, RightArrow and D
    // together give 2 for the throttle.
    for (const std::string& k : keys(op)) n += !k.empty() && in.isHeld(k);
    return n;
}

bool KeyBindings::wentDown(const eng::Input& in, Op op) {
    for (const std::string& k : keys(op))
        if (!k.empty() && in.wentDown(k)) return true;
    return false;
}

std::string KeyBindings::describe(Op op) {
    return bindings().describe(
        op, [](const std::string& k) { return k; }, "no key");
}

std::string KeyBindings::shownName(const std::string& key) {
    static constexpr std::pair<const char*, const char*> kShown[] = {
        {"LeftArrow", "\u2190"},      {"RightArrow", "\u2192"},
        {"UpArrow", "\u2191"},        {"DownArrow", "\u2193"},
        {"LeftShift", "Left Shift"},  {"RightShift", "Right Shift"},
        {"LeftControl", "Left Ctrl"}, {"RightControl", "Right Ctrl"},
        {"LeftAlt", "Left Alt"},      {"RightAlt", "Right Alt"},
        {"Return", "Enter"}};
    for (const auto& [name, text] : kShown)
        if (key == name) return text;
    // A name outside the list is shown as it is, so "D" stays "D".
    return key;
}

std::string KeyBindings::describeForPlayer(Op op) { return bindings().describe(op, shownName, "no key"); }
