#include "bike/KeyBindings.h"

#include <algorithm>

#include "engine/core/QuoteInput.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

using Op = KeyBindings::Op;

const std::array<Op, KeyBindings::kOps>& KeyBindings::ops() {
    static const std::array<Op, kOps> all = {Op::Throttle, Op::Brake,   Op::LeanBack, Op::LeanForward,
                                             Op::Stunt,    Op::Booster, Op::Pause,    Op::Restart};
    return all;
}

const KeyBindings::Table& KeyBindings::defaults() {
    static const Table t = [] {
        Table d;
        d[size_t(Op::Throttle)] = {"RightArrow", "D"};
        d[size_t(Op::Brake)] = {"LeftArrow", "A"};
        d[size_t(Op::LeanBack)] = {"UpArrow", "W"};
        d[size_t(Op::LeanForward)] = {"DownArrow", "S"};
        d[size_t(Op::Stunt)] = {"Space", ""};
        d[size_t(Op::Booster)] = {"LeftShift", ""};
        d[size_t(Op::Pause)] = {"Escape", "P"};
        d[size_t(Op::Restart)] = {"R", ""};
        return d;
    }();
    return t;
}

KeyBindings::Table& KeyBindings::current() {
    static Table t = defaults();
    return t;
}

const KeyBindings::Table& KeyBindings::table() { return current(); }

namespace {
// The operation other than `op` that holds `key`, if any.
std::optional<Op> holderOf(const KeyBindings::Table& t, const std::string& key, std::optional<Op> op) {
    for (Op o : KeyBindings::ops())
        if (o != op && std::find(t[size_t(o)].begin(), t[size_t(o)].end(), key) != t[size_t(o)].end()) return o;
    return std::nullopt;
}
}  // namespace

bool KeyBindings::bind(Op op, size_t slot, const std::string& key, std::optional<Op>* holder) {
    if (slot >= kSlots || size_t(op) >= kOps) return false;
    if (!key.empty()) {
        if (!eng::KeyNames::isKnown(key)) return false;
        if (auto h = holderOf(current(), key, op)) {
            if (holder) *holder = h;
            return false;
        }
    }
    Keys& keys = current()[size_t(op)];
    // The same key in both slots of one operation would count twice as one finger.
    if (!key.empty() && keys[1 - slot] == key) keys[1 - slot].clear();
    keys[slot] = key;
    return true;
}

int KeyBindings::held(const eng::Input& in, Op op) {
    int n = 0;
    for (const std::string& k : keys(op)) n += !k.empty() && in.isHeld(k);
    return n;
}

bool KeyBindings::wentDown(const eng::Input& in, Op op) {
    for (const std::string& k : keys(op))
        if (!k.empty() && in.wentDown(k)) return true;
    return false;
}

std::string KeyBindings::encode(const Table& t) {
    std::string out;
    for (Op op : ops()) {
        if (!out.empty()) out += ';';
        out += std::string(PadControls::name(op)) + '=' + t[size_t(op)][0] + ',' + t[size_t(op)][1];
    }
    return out;
}

std::optional<KeyBindings::Table> KeyBindings::decode(const std::string& line, std::string& why) {
    Table t = defaults();
    size_t at = 0;
    while (at < line.size()) {
        const size_t end = std::min(line.find(';', at), line.size());
        const std::string part = line.substr(at, end - at);
        at = end + 1;
        const size_t eq = part.find('='), comma = part.find(',', eq == std::string::npos ? 0 : eq);
        if (eq == std::string::npos || comma == std::string::npos)
            return why = eng::quoteInput(part, 40) + " is not OPERATION=KEY,KEY", std::nullopt;
        const std::string name = part.substr(0, eq);
        auto op = std::find_if(ops().begin(), ops().end(), [&](Op o) { return name == PadControls::name(o); });
        if (op == ops().end()) return why = "no operation " + eng::quoteInput(name, 40), std::nullopt;
        Keys keys = {part.substr(eq + 1, comma - eq - 1), part.substr(comma + 1)};
        if (!keys[0].empty() && keys[0] == keys[1])
            return why = "the key " + eng::quoteInput(keys[0], 40) + " twice for " + name, std::nullopt;
        for (const std::string& k : keys)
            if (!k.empty() && !eng::KeyNames::isKnown(k))
                return why = "no key " + eng::quoteInput(k, 40) + " (for " + name + ")", std::nullopt;
        t[size_t(*op)] = keys;
    }
    for (Op op : ops())
        for (const std::string& k : t[size_t(op)])
            if (!k.empty() && holderOf(t, k, op)) return why = "the key " + k + " drives two operations", std::nullopt;
    return t;
}

std::string KeyBindings::describe(Op op) {
    std::string out;
    for (const std::string& k : keys(op))
        if (!k.empty()) out += (out.empty() ? "" : " or ") + k;
    return out.empty() ? std::string("no key") : out;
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
    return key;
}

std::string KeyBindings::describeForPlayer(Op op) {
    std::string out;
    for (const std::string& k : keys(op))
        if (!k.empty()) out += (out.empty() ? "" : " or ") + shownName(k);
    return out.empty() ? std::string("no key") : out;
}
