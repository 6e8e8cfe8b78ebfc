#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bike/KeyBindings.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The controls page: every race operation with its one or two keys (GameSettings keeps them). A
/// click on a key's slot waits for the next key, which binds there; a key another operation holds is
/// refused, that operation's slot shown red and nothing changed. Escape while waiting stops waiting
/// (so Escape itself is bound only by RESET); otherwise the menu's Escape goes back as on every page.
class ControlsPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ControlsPage)
public:
    static constexpr const char* kCancelKey = "Escape";
    static inline eng::InstanceRef<ControlsPage> _instance;
    /// The operations' names as the table and its status line show them, in KeyBindings::ops() order.
    static constexpr const char* kRowCaptions[KeyBindings::kOps] = {
        "THROTTLE", "BRAKE", "LEAN BACK", "LEAN FORWARD", "STUNT", "BOOSTER", "PAUSE", "RESTART"};
    /// Per operation (KeyBindings::ops() order) and slot: the slot's panel and its key's caption.
    std::array<std::array<eng::Handle<eng::Image>, KeyBindings::kSlots>, KeyBindings::kOps> slotPanels;
    std::array<std::array<eng::Handle<eng::Text>, KeyBindings::kSlots>, KeyBindings::kOps> slotTexts;
    /// One line under the table: what to do now, or why a key was refused.
    eng::Handle<eng::Text> statusText;
    eng::Color slotColor, waitingColor, clashColor;

    void onFirstFrame() override;
    void onActivate() override;
    void onFrame() override;

    /// A slot was clicked: `index` = row * kSlots + slot. The next key goes there.
    void Choose(int index);
    /// Every key back to its default.
    void Reset();
    /// The table from the bindings in force, no slot waiting or red.
    void ShowKeys();
    /// Whether the page takes the keyboard's keys now (waiting for one, or it took one this frame):
    /// the menu's own keys (Escape = back, the arrows' focus frame) stand aside meanwhile.
    static bool takesKeys();

    std::string waitingSlot() const;
    std::string clashSlot() const;
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<ControlsPage>& t);

private:
    struct Slot {
        size_t row, slot;
    };
    void paint();
    void endWait();
    std::optional<Slot> waiting_, clash_;
    uint64_t chosenFrame_ = 0, tookFrame_ = 0;
    bool tookThisFrame() const;
};
