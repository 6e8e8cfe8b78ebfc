/*
 * Raises the process-wide failed flag on activation and, from the first frame on, rewrites the
 * coin text whenever the wallet reports a change.
 */
#include "race/LevelFailPage.h"

#include <string>

#include "progress/CoinWallet.h"
#include "race/GameManager.h"

void LevelFailPage::describe(eng::TypeBuilder<LevelFailPage>& t) {
    t.op("UpdateCoinText", &LevelFailPage::UpdateCoinText);
    t.statics([](eng::Inspector& in) {
        in("_instance", _instance);
        in("isLevelFail", isLevelFail);
    });
}

void LevelFailPage::onActivate() {
    isLevelFail = true;
    if (GameManager::_instance.exists())
        if (auto* l = GameManager::_instance->loading.get()) l->setActive(false);
}

void LevelFailPage::onFirstFrame() {
    _instance = this;
    UpdateCoinText();
    // The callback ignores its arguments and reads the balance afresh; the direct call before it
    // fills the text until the first change arrives.
    CoinWallet::Watch(*this, [this](int32_t, int64_t) { UpdateCoinText(); });
}

void LevelFailPage::UpdateCoinText() {
    if (auto* t = totalCoinsText.get()) t->text = std::to_string(CoinWallet::Balance());
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<LevelFailPage>(), true);
}  // namespace
