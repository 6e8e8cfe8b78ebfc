#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bike/KeyBindings.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The controls page: every race operation with its one or two keys and its one or two pad buttons
/// (GameSettings keeps them). A click on a slot waits for the next key (a key slot) or pad button (a
/// pad slot), which binds there; one another operation holds is refused, that operation's slot shown
/// red and nothing changed. While a slot waits, CLEAR (or Backspace) empties it, unless it is the
/// operation's last key or last button; Escape stops the wait, and so do kWaitSeconds without an
/// answer (a pad's player cannot press Escape). So Escape and Backspace are bound only by RESET,
/// which puts every key and button back. Otherwise the menu's Escape (and a pad's B) goes back as
/// on every page.
class ControlsPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ControlsPage)
public:
    static constexpr const char* kCancelKey = "Escape";
    static constexpr const char* kClearKey = "Backspace";
    static constexpr double kWaitSeconds = 6;
    static inline eng::InstanceRef<ControlsPage> _instance;
    /// A row's columns: its key slots, then its pad button slots.
    static constexpr size_t kColumns = 2 * KeyBindings::kSlots;
    /// Per operation (KeyBindings::ops() order) and column: the slot's panel and its binding's caption.
    std::array<std::array<eng::Handle<eng::Image>, kColumns>, KeyBindings::kOps> slotPanels;
    std::array<std::array<eng::Handle<eng::Text>, kColumns>, KeyBindings::kOps> slotTexts;
    /// One line under the table: what to do now, or why a binding was refused.
    eng::Handle<eng::Text> statusText;
    eng::Color slotColor, waitingColor, clashColor;

    void onFirstFrame() override;
    void onActivate() override;
    void onFrame() override;

    /// A slot was clicked: `index` = row * kColumns + column. The next key or pad button goes there.
    void Choose(int index);
    /// Empties the waiting slot (refused for an operation's last key or last button).
    void Clear();
    /// Every key and pad button back to its default.
    void Reset();
    /// The table from the bindings in force, no slot waiting or red.
    void ShowKeys();
    /// Whether the page takes the keyboard's keys now (a slot waits, or it took one this frame): the
    /// menu's own keys (Escape = back, the arrows' focus frame) stand aside meanwhile.
    static bool takesKeys();
    /// Whether it takes the pads' buttons now (a pad slot waits, or it took one this frame): the pads'
    /// way through the menu (d-pad, stick, A, B) stands aside meanwhile.
    static bool takesPad();

    /// "throttle 2" (its second key slot), "throttle pad 1" (its first pad slot); empty for none.
    std::string waitingSlot() const;
    std::string clashSlot() const;
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<ControlsPage>& t);

private:
    struct Slot {
        size_t row, column;
        bool pad() const { return column >= KeyBindings::kSlots; }
        size_t slot() const { return column % KeyBindings::kSlots; }
    };
    void paint();
    /// The waiting slot takes `name` (a key's or pad button's; empty clears it).
    void bindWaiting(const std::string& name);
    /// The name that went down this frame for the waiting slot's kind, if any.
    std::optional<std::string> answer() const;
    static std::string slotName(const Slot& s);
    std::optional<Slot> waiting_, clash_;
    uint64_t chosenFrame_ = 0, tookFrame_ = 0;
    double waitUntil_ = 0;
    bool tookPad_ = false;
    bool tookThisFrame() const;
};
