#pragma once
// The race's keys: which keys drive which of the player's operations (the pads' operations,
// PadControls::Op), one or two keys each (a BindingTable of key names). Keys are the engine's key
// names, which name positions (eng::KeyNames::fromScancode), so the defaults sit where WASD and the
// arrows are on any layout. A key drives one operation at most, and every operation keeps one key.
// The player's own bindings are kept in the game's settings file (GameSettings); a recorded race
// carries the bindings it was played with, so its replay reads the same keys the same way.
#include <optional>
#include <string>

#include "bike/BindingTable.h"

namespace eng {
class Input;
}

class KeyBindings {
public:
    using Op = PadControls::Op;
    static constexpr size_t kSlots = BindingTable::kSlots;
    static constexpr size_t kOps = BindingTable::kOps;
    using Keys = BindingTable::Slots;
    using Table = BindingTable::Table;

    /// Every operation, in the order the controls are listed.
    static const std::array<Op, kOps>& ops() { return BindingTable::ops(); }
    static const Table& defaults() { return bindings().defaults(); }
    /// The bindings in force (the defaults until the settings or a replay set others).
    static const Table& table() { return bindings().table(); }
    static void use(const Table& t) { bindings().use(t); }
    static const Keys& keys(Op op) { return bindings().slots(op); }

    /// Puts `key` in the operation's slot, or clears the slot (an empty key): BindingTable::bind.
    static bool bind(Op op, size_t slot, const std::string& key, std::optional<Op>* holder = nullptr) {
        return bindings().bind(op, slot, key, holder);
    }

    /// How many of the operation's keys are held now (each is one more finger on its button).
    static int held(const eng::Input& in, Op op);
    /// One of its keys went down this frame.
    static bool wentDown(const eng::Input& in, Op op);

    /// The table as one line and back (BindingTable::decode).
    static std::string encode(const Table& t) { return BindingTable::encode(t); }
    static std::optional<Table> decode(const std::string& line, std::string& why) {
        return bindings().decode(line, why);
    }
    /// "RightArrow or D", for the log; "\u2192 or D" for the player (arrows drawn, "Left Shift").
    static std::string describe(Op op);
    static std::string describeForPlayer(Op op);
    /// One key as the player reads it (arrows drawn, "Left Shift"); an empty name stays empty.
    static std::string shownName(const std::string& key);

private:
    static BindingTable& bindings();
};
