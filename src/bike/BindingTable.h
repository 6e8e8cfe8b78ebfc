#pragma once
// The race's operations (PadControls::Op) with one or two bindings each, of one kind: the keys'
// names (KeyBindings) or the pad buttons' (PadBindings). A name drives one operation at most, so a
// binding that would give it a second is refused, naming the operation that holds it; and an
// operation keeps one binding at least, so the last one cannot be cleared. The table reads and
// writes itself as one line ("throttle=RightArrow,D;brake=...") for the settings file and replays.
#include <array>
#include <optional>
#include <string>

#include "bike/PadControls.h"

class BindingTable {
public:
    using Op = PadControls::Op;
    static constexpr size_t kSlots = 2;
    static constexpr size_t kOps = size_t(Op::Restart) + 1;
    /// An operation's bindings; an empty name is an unused slot.
    using Slots = std::array<std::string, kSlots>;
    using Table = std::array<Slots, kOps>;
    /// Whether a name may be bound (a key the engine knows, a pad button a player may bind).
    using Known = bool (*)(const std::string&);
    /// How one name is shown to the player (arrows drawn, "Left Shift").
    using Shown = std::string (*)(const std::string&);

    /// `what` names one binding in refusals ("key", "button").
    BindingTable(const Table& defaults, Known known, const char* what);

    /// Every operation, in the order the controls are listed.
    static const std::array<Op, kOps>& ops();
    const Table& defaults() const { return defaults_; }
    /// The bindings in force.
    const Table& table() const { return table_; }
    void use(const Table& t) { table_ = t; }
    const Slots& slots(Op op) const { return table_[size_t(op)]; }

    /// Puts `name` in the operation's slot; an empty name clears the slot. Refused (false) for an
    /// unknown name or slot, for a name another operation holds (that operation in `holder`), and for
    /// clearing an operation's last binding.
    bool bind(Op op, size_t slot, const std::string& name, std::optional<Op>* holder = nullptr);
    /// The operation other than `except` that holds `name`, if any.
    static std::optional<Op> holderOf(const Table& t, const std::string& name, std::optional<Op> except = {});

    static std::string encode(const Table& t);
    /// The line back as a table; operations the line leaves out keep their defaults. Nothing, with
    /// `why`, for what does not fit: an unknown operation or name, a name bound twice, an operation
    /// left without a binding.
    std::optional<Table> decode(const std::string& line, std::string& why) const;
    /// The operation's bindings joined with " or ", each as `shown` puts it; `none` when it has none.
    std::string describe(Op op, Shown shown, const char* none) const;

private:
    Table defaults_, table_;
    Known known_;
    const char* what_;
};
