/*
 * Runs a small capture state machine over the table of bindings. Choose puts a slot in waiting_;
 * from the next frame on, onFrame looks for a cancel, a clear or an answer and hands the last two
 * to bindWaiting, which lets GameSettings accept or refuse the change. paint redraws the table
 * from waiting_, clash_ and the live bindings after each step. tookFrame_ and tookPad_ let
 * takesKeys and takesPad still claim a press in the frame that emptied waiting_.
 */
#include "menu/ControlsPage.h"

#include <algorithm>
#include <set>

#include "bike/PadBindings.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "menu/GameSettings.h"

namespace {
uint64_t frameNow() { return eng::engine().time().frameCount(); }
double timeNow() { return eng::engine().time().unscaledTime(); }
}  // namespace

void ControlsPage::onFirstFrame() { _instance = this; }

void ControlsPage::onActivate() {
    _instance = this;
    ShowKeys();
}

std::string ControlsPage::slotName(const Slot& s) {
    return std::string(PadControls::name(KeyBindings::ops()[s.row])) + (s.pad() ? " pad " : " ") +
           std::to_string(s.slot() + 1);
}

void ControlsPage::Choose(int index) {
    // The negative test comes before the cast, which would turn -1 into a huge value. With two
    // slots per kind a row has four columns, so index 7 is row 1, column 3: the second pad slot of
    // the second operation.
    if (index < 0 || size_t(index) >= KeyBindings::kOps * kColumns) return;
    waiting_ = Slot{size_t(index) / kColumns, size_t(index) % kColumns};
    clash_.reset();
    // The click (or the Enter or A that pressed the slot) is not the binding.
    chosenFrame_ = frameNow();
    waitUntil_ = timeNow() + kWaitSeconds;
    if (auto* t = statusText.get())
        t->text = waiting_->pad() ? "PRESS A PAD BUTTON - ESC CANCELS" : "PRESS A KEY - ESC CANCELS, BACKSPACE CLEARS";
    paint();
}

std::optional<std::string> ControlsPage::answer() const {
    auto* in = eng::Input::current();
    if (!in || !waiting_) return std::nullopt;
    if (!waiting_->pad()) {
        // Two keys in one frame: the first by name, as good as any; the rest are not bindings.
        const std::set<std::string>& down = in->keysWentDown();
        if (down.empty()) return std::nullopt;
        return *down.begin();
    }
    for (size_t b = 0; b < size_t(eng::PadButton::Count); ++b)
        if (in->padWentDown(eng::PadButton(b))) return std::string(eng::PadNames::name(eng::PadButton(b)));
    return std::nullopt;
}

void ControlsPage::onFrame() {
    if (!waiting_ || frameNow() == chosenFrame_) return;
    auto* in = eng::Input::current();
    if (!in) return;
    auto* status = statusText.get();
    const std::set<std::string>& keys = in->keysWentDown();
    // Read for a pad slot too, so Escape and Backspace work whichever kind waits.
    const bool cancel = keys.count(kCancelKey) > 0, clear = keys.count(kClearKey) > 0;
    const std::optional<std::string> name = answer();
    // Recorded before waiting_ is emptied below, because tookPad_ needs the slot's kind. A
    // time-out uses no press and leaves no mark.
    if (cancel || clear || name) {
        tookFrame_ = frameNow();
        tookPad_ = name && waiting_->pad();
    }
    // Cancel is tested before clear, and clear before name, because for a key slot answer can
    // return Escape or Backspace as a name; in another order they would be bound. An answer in the
    // very frame the time runs out still counts.
    if (cancel || (!clear && !name && timeNow() >= waitUntil_)) {
        waiting_.reset();
        if (status) status->text = "";
        paint();
    } else if (clear) {
        bindWaiting("");
    } else if (name) {
        bindWaiting(*name);
    }
}

void ControlsPage::bindWaiting(const std::string& name) {
    if (!waiting_) return;
    // Copied out before the reset destroys it. The wait ends here even if the name is refused, so
    // another try needs a new Choose.
    const Slot at = *waiting_;
    waiting_.reset();
    clash_.reset();
    const KeyBindings::Op op = KeyBindings::ops()[at.row];
    std::optional<KeyBindings::Op> holder;
    const bool bound = at.pad() ? GameSettings::bindPad(op, at.slot(), name, &holder)
                                : GameSettings::bindKey(op, at.slot(), name, &holder);
    std::string line;
    const char* what = at.pad() ? "BUTTON" : "KEY";
    if (bound) {
        line = "";
    } else if (holder) {
        // Finds the refused name's place in the table: the row from the holder's position in ops,
        // the column from which of its names matches, moved past the key slots for a button. With
        // two key slots, a button held first by row 3 gives column 2 of that row.
        const auto& ops = KeyBindings::ops();
        const size_t row = size_t(std::find(ops.begin(), ops.end(), *holder) - ops.begin());
        const auto& names = at.pad() ? PadBindings::buttons(*holder) : KeyBindings::keys(*holder);
        const size_t slot = names[0] == name ? 0 : 1;
        clash_ = Slot{row, (at.pad() ? KeyBindings::kSlots : 0) + slot};
        const std::string shown = at.pad() ? PadBindings::shownName(name) : KeyBindings::shownName(name);
        line = shown + " IS " + PadControls::caption(*holder) + "'S " + what;
    } else if (name.empty()) {
        // An empty name without a holder is a clear that was refused.
        line = PadControls::caption(op) + " KEEPS ITS LAST " + what;
    } else {
        line = name + " CANNOT BE BOUND";
    }
    if (auto* status = statusText.get()) status->text = line;
    paint();
}

void ControlsPage::Clear() {
    if (waiting_) {
        // Marked here because this clear does not come through onFrame; takesKeys then holds for
        // the rest of the frame.
        tookFrame_ = frameNow();
        bindWaiting("");
    } else if (auto* t = statusText.get()) {
        t->text = "CLICK A SLOT, THEN CLEAR";
    }
}

void ControlsPage::Reset() {
    GameSettings::resetBindings();
    ShowKeys();
}

void ControlsPage::ShowKeys() {
    waiting_.reset();
    clash_.reset();
    if (auto* t = statusText.get()) t->text = "";
    paint();
}

void ControlsPage::paint() {
    for (size_t row = 0; row < KeyBindings::kOps; ++row) {
        const KeyBindings::Op op = KeyBindings::ops()[row];
        for (size_t c = 0; c < kColumns; ++c) {
            const Slot here{row, c};
            const bool waiting = waiting_ && waiting_->row == row && waiting_->column == c;
            const bool clash = clash_ && clash_->row == row && clash_->column == c;
            const std::string shown = here.pad() ? PadBindings::shownName(PadBindings::buttons(op)[here.slot()])
                                                 : KeyBindings::shownName(KeyBindings::keys(op)[here.slot()]);
            if (auto* t = slotTexts[row][c].get()) t->text = waiting ? "..." : shown;
            if (auto* p = slotPanels[row][c].get()) p->color = clash ? clashColor : waiting ? waitingColor : slotColor;
        }
    }
}

// Zero stands for no press taken yet.
bool ControlsPage::tookThisFrame() const { return tookFrame_ != 0 && tookFrame_ == frameNow(); }

bool ControlsPage::takesKeys() {
    if (!_instance.exists()) return false;
    const ControlsPage& p = *_instance.get();
    // A waiting pad slot claims the keyboard as well, since Escape and Backspace act on it. A
    // hidden page claims nothing, even with a slot still waiting.
    return p.object().activeInHierarchy() && (p.waiting_ || p.tookThisFrame());
}

bool ControlsPage::takesPad() {
    if (!_instance.exists()) return false;
    const ControlsPage& p = *_instance.get();
    return p.object().activeInHierarchy() && ((p.waiting_ && p.waiting_->pad()) || (p.tookThisFrame() && p.tookPad_));
}

std::string ControlsPage::waitingSlot() const { return waiting_ ? slotName(*waiting_) : ""; }
std::string ControlsPage::clashSlot() const { return clash_ ? slotName(*clash_) : ""; }

void ControlsPage::inspect(eng::Inspector& in) {
    in("slotPanels", slotPanels);
    in("slotTexts", slotTexts);
    in("statusText", statusText);
    in("slotColor", slotColor);
    in("waitingColor", waitingColor);
    in("clashColor", clashColor);
    in.readOnly("waiting", eng::Value(waitingSlot()));
    in.readOnly("clash", eng::Value(clashSlot()));
}

void ControlsPage::describe(eng::TypeBuilder<ControlsPage>& t) {
    t.op("Choose", &ControlsPage::Choose);
    t.op("Clear", &ControlsPage::Clear);
    t.op("Reset", &ControlsPage::Reset);
    t.op("ShowKeys", &ControlsPage::ShowKeys);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<ControlsPage>(), true);
}  // namespace
