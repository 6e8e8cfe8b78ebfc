#pragma once
// The race's keys: which keys drive which of the player's operations (the pads' operations,
// PadControls::Op), one or two keys each. Keys are the engine's key names, which name positions
// (eng::KeyNames::fromScancode), so the defaults sit where WASD and the arrows are on any layout. A
// key drives one operation at most: a binding that would give it a second is refused. The player's
// own bindings are kept in the game's settings file (GameSettings); a recorded race carries the
// bindings it was played with, so its replay reads the same keys the same way.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bike/PadControls.h"

namespace eng {
class Input;
}

class KeyBindings {
public:
    using Op = PadControls::Op;
    static constexpr size_t kSlots = 2;
    /// An operation's keys; an empty name is an unused slot.
    using Keys = std::array<std::string, kSlots>;
    static constexpr size_t kOps = size_t(Op::Restart) + 1;
    using Table = std::array<Keys, kOps>;

    /// Every operation, in the order the controls are listed.
    static const std::array<Op, kOps>& ops();
    static const Table& defaults();
    /// The bindings in force (the defaults until the settings or a replay set others).
    static const Table& table();
    static void use(const Table& t) { current() = t; }
    static const Keys& keys(Op op) { return table()[size_t(op)]; }

    /// Puts `key` in the operation's slot (an empty key clears it). Refused, with the operation that
    /// holds the key in `holder`, when another operation has it; refused for an unknown key name.
    static bool bind(Op op, size_t slot, const std::string& key, std::optional<Op>* holder = nullptr);

    /// How many of the operation's keys are held now (each is one more finger on its button).
    static int held(const eng::Input& in, Op op);
    /// One of its keys went down this frame.
    static bool wentDown(const eng::Input& in, Op op);

    /// The table as one line ("throttle=RightArrow,D;brake=...") and back; `why` says what does not
    /// fit (an unknown operation or key, a key bound twice). Operations the line leaves out keep their
    /// defaults.
    static std::string encode(const Table& t);
    static std::optional<Table> decode(const std::string& line, std::string& why);
    /// "RightArrow or D", for the log; "\u2192 or D" for the player (arrows drawn, "Left Shift").
    static std::string describe(Op op);
    static std::string describeForPlayer(Op op);
    /// One key as the player reads it (arrows drawn, "Left Shift"); an empty name stays empty.
    static std::string shownName(const std::string& key);

private:
    static Table& current();
};
