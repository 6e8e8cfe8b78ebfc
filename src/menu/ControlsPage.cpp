#include "menu/ControlsPage.h"

#include <algorithm>
#include <set>

#include "bike/PadControls.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "menu/GameSettings.h"

namespace {
uint64_t frameNow() { return eng::engine().time().frameCount(); }

std::string slotName(size_t row, size_t slot) {
    return std::string(PadControls::name(KeyBindings::ops()[row])) + " " + std::to_string(slot + 1);
}
}  // namespace

void ControlsPage::onFirstFrame() { _instance = this; }

void ControlsPage::onActivate() {
    _instance = this;
    waiting_.reset();
    ShowKeys();
}

void ControlsPage::Choose(int index) {
    if (index < 0 || size_t(index) >= KeyBindings::kOps * KeyBindings::kSlots) return;
    waiting_ = Slot{size_t(index) / KeyBindings::kSlots, size_t(index) % KeyBindings::kSlots};
    clash_.reset();
    // The click (or the Enter that pressed the slot) is not the key to bind.
    chosenFrame_ = frameNow();
    if (auto* t = statusText.get()) t->text = "PRESS A KEY  (ESC CANCELS)";
    paint();
}

void ControlsPage::onFrame() {
    if (!waiting_ || frameNow() == chosenFrame_) return;
    auto* in = eng::Input::current();
    if (!in || in->keysWentDown().empty()) return;
    const std::set<std::string>& down = in->keysWentDown();
    tookFrame_ = frameNow();
    const Slot at = *waiting_;
    waiting_.reset();
    auto* status = statusText.get();
    if (down.count(kCancelKey)) {
        if (status) status->text = "";
        paint();
        return;
    }
    // Two keys in one frame: the first by name, as good as any; the rest are not bindings.
    const std::string& key = *down.begin();
    const KeyBindings::Op op = KeyBindings::ops()[at.row];
    std::optional<KeyBindings::Op> holder;
    if (GameSettings::bindKey(op, at.slot, key, &holder)) {
        if (status) status->text = "";
    } else if (holder) {
        const auto& ops = KeyBindings::ops();
        const size_t row = size_t(std::find(ops.begin(), ops.end(), *holder) - ops.begin());
        const auto& keys = KeyBindings::keys(*holder);
        clash_ = Slot{row, keys[0] == key ? size_t(0) : size_t(1)};
        if (status) status->text = KeyBindings::shownName(key) + " IS " + std::string(kRowCaptions[row]) + "'S KEY";
    } else if (status) {
        status->text = key + " CANNOT BE BOUND";
    }
    paint();
}

void ControlsPage::Reset() {
    GameSettings::resetKeys();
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
        const auto& keys = KeyBindings::keys(KeyBindings::ops()[row]);
        for (size_t s = 0; s < KeyBindings::kSlots; ++s) {
            const bool waiting = waiting_ && waiting_->row == row && waiting_->slot == s;
            const bool clash = clash_ && clash_->row == row && clash_->slot == s;
            if (auto* t = slotTexts[row][s].get()) t->text = waiting ? "..." : KeyBindings::shownName(keys[s]);
            if (auto* p = slotPanels[row][s].get()) p->color = clash ? clashColor : waiting ? waitingColor : slotColor;
        }
    }
}

bool ControlsPage::tookThisFrame() const { return tookFrame_ != 0 && tookFrame_ == frameNow(); }

bool ControlsPage::takesKeys() {
    if (!_instance.exists()) return false;
    const ControlsPage& p = *_instance.get();
    return p.object().activeInHierarchy() && (p.waiting_ || p.tookThisFrame());
}

std::string ControlsPage::waitingSlot() const { return waiting_ ? slotName(waiting_->row, waiting_->slot) : ""; }
std::string ControlsPage::clashSlot() const { return clash_ ? slotName(clash_->row, clash_->slot) : ""; }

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
    t.op("Reset", &ControlsPage::Reset);
    t.op("ShowKeys", &ControlsPage::ShowKeys);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<ControlsPage>(), true);
}  // namespace
