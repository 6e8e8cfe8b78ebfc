/*
 * Keeps the table of bindings in force, changes it one slot at a time and converts it to and from
 * a line of text. bind() edits the live table and refuses whatever would break its rules. decode()
 * builds a separate table from the defaults and leaves the live one alone, so the caller applies
 * the result with use().
 */
#include "bike/BindingTable.h"

#include <algorithm>

#include "engine/core/QuoteInput.h"

using Op = BindingTable::Op;

BindingTable::BindingTable(const Table& defaults, Known known, const char* what)
    : defaults_(defaults), table_(defaults), known_(known), what_(what) {}

const std::array<Op, BindingTable::kOps>& BindingTable::ops() {
    static const std::array<Op, kOps> all = {Op::Throttle, Op::Brake,   Op::LeanBack, Op::LeanForward,
                                             Op::Stunt,    Op::Booster, Op::Pause,    Op::Restart};
    return all;
}

// An empty name would match any unused slot, so callers rule out empty names first.
std::optional<Op> BindingTable::holderOf(const Table& t, const std::string& name, std::optional<Op> except) {
    for (Op o : ops())
        if (o != except && std::find(t[size_t(o)].begin(), t[size_t(o)].end(), name) != t[size_t(o)].end()) return o;
    return std::nullopt;
}

bool BindingTable::bind(Op op, size_t slot, const std::string& name, std::optional<Op>* holder) {
    if (slot >= kSlots || size_t(op) >= kOps) return false;
    Slots& mine = table_[size_t(op)];
    if (name.empty()) {
        // Every operation keeps a way to reach it.
        if (mine[1 - slot].empty()) return false;
        mine[slot].clear();
        return true;
    }
    if (!known_(name)) return false;
    // The operation itself is excepted, so moving a name between its own two slots is not a clash.
    if (auto h = holderOf(table_, name, op)) {
        if (holder) *holder = h;
        return false;
    }
    // The same name in both slots of one operation would count twice as one finger.
    if (mine[1 - slot] == name) mine[1 - slot].clear();
    mine[slot] = name;
    return true;
}

std::string BindingTable::encode(const Table& t) {
    std::string out;
    for (Op op : ops()) {
        if (!out.empty()) out += ';';
        out += std::string(PadControls::name(op)) + '=' + t[size_t(op)][0] + ',' + t[size_t(op)][1];
    }
    return out;
}

std::optional<BindingTable::Table> BindingTable::decode(const std::string& line, std::string& why) const {
    Table t = defaults_;
    const std::string what = what_;
    size_t at = 0;
    while (at < line.size()) {
        // The last part has no semicolon: find gives npos, and min cuts that down to the line's
        // length. An empty line skips the loop and yields the defaults.
        const size_t end = std::min(line.find(';', at), line.size());
        const std::string part = line.substr(at, end - at);
        at = end + 1;
        const size_t eq = part.find('='), comma = part.find(',', eq == std::string::npos ? 0 : eq);
        // The comma operator sets `why` first, then returns nullopt.
        if (eq == std::string::npos || comma == std::string::npos)
            return why = eng::quoteInput(part, 40) + " is not OPERATION=" + what + "," + what, std::nullopt;
        const std::string name = part.substr(0, eq);
        auto op = std::find_if(ops().begin(), ops().end(), [&](Op o) { return name == PadControls::name(o); });
        if (op == ops().end()) return why = "no operation " + eng::quoteInput(name, 40), std::nullopt;
        Slots names = {part.substr(eq + 1, comma - eq - 1), part.substr(comma + 1)};
        if (names[0].empty() && names[1].empty()) return why = "no " + what + " for " + name, std::nullopt;
        // Both names empty was refused above, so equal names here are a real name given twice.
        if (names[0] == names[1]) return why = "the " + what + " " + eng::quoteInput(names[0], 40) + " twice for " + name, std::nullopt;
        for (const std::string& k : names)
            if (!k.empty() && !known_(k))
                return why = "no " + what + " " + eng::quoteInput(k, 40) + " (for " + name + ")", std::nullopt;
        // An operation listed twice keeps its last entry.
        t[size_t(*op)] = names;
    }
    // Clashes are checked only once the whole line is read, so two operations may swap names in
    // any order. The check also covers operations left at their defaults: a line that gives only
    // brake the default throttle key is refused.
    for (Op op : ops())
        for (const std::string& k : t[size_t(op)])
            if (!k.empty() && holderOf(t, k, op))
                return why = "the " + what + " " + k + " drives two operations", std::nullopt;
    return t;
}

std::string BindingTable::describe(Op op, Shown shown, const char* none) const {
    std::string out;
    for (const std::string& k : slots(op))
        if (!k.empty()) out += (out.empty() ? "" : " or ") + shown(k);
    return out.empty() ? std::string(none) : out;
}
