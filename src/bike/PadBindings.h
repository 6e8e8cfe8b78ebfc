#pragma once
// The race's pad buttons: which buttons drive which of the player's operations, one or two each (a
// BindingTable of the engine's pad button names), kept in the game's settings file beside the keys
// and carried by a recorded race as its keys are. Every button but Guide (which the desktop often
// takes for itself) may be bound. The triggers and the left stick are not buttons: they keep driving
// throttle, brake and the leans by how far they are pushed (PadControls). The menus' own way through
// the pages (the d-pad, A, B) stays as it is, whatever the race binds.
#include <optional>
#include <string>

#include "bike/BindingTable.h"
#include "engine/input/PadNames.h"

namespace eng {
class Input;
}

class PadBindings {
public:
    using Op = PadControls::Op;
    using Buttons = BindingTable::Slots;
    using Table = BindingTable::Table;

    static const Table& defaults() { return bindings().defaults(); }
    static const Table& table() { return bindings().table(); }
    static void use(const Table& t) { bindings().use(t); }
    static const Buttons& buttons(Op op) { return bindings().slots(op); }
    /// Whether the player may bind this button.
    static bool bindable(eng::PadButton b) { return b != eng::PadButton::Guide && b < eng::PadButton::Count; }

    /// Puts a button (by name) in the operation's slot, or clears the slot (an empty name).
    static bool bind(Op op, size_t slot, const std::string& button, std::optional<Op>* holder = nullptr) {
        return bindings().bind(op, slot, button, holder);
    }
    static std::string encode(const Table& t) { return BindingTable::encode(t); }
    static std::optional<Table> decode(const std::string& line, std::string& why) {
        return bindings().decode(line, why);
    }
    /// "Y or RB" as the player reads it (shoulders LB and RB, stick presses LS and RS, "D-pad \u2191");
    /// "no button" when none is bound.
    static std::string describeForPlayer(Op op);
    /// One button as the player reads it; an empty name stays empty.
    static std::string shownName(const std::string& button);

private:
    static BindingTable& bindings();
};
