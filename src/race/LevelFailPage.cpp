/*
 * Raises a static failure flag and hides the loading overlay on activation, then registers the
 * page and writes the coin balance on its first frame.
 */
#include "race/LevelFailPage.h"

#include <string>

#include "menu/CoinWallet.h"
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
    // Without a race manager there is no overlay to hide.
    if (GameManager::_instance.exists())
        if (auto* l = GameManager::_instance->loading.get()) l->setActive(false);
}

void LevelFailPage::onFirstFrame() {
    _instance = this;
    UpdateCoinText();
}

void LevelFailPage::UpdateCoinText() {
    if (auto* t = totalCoinsText.get()) t->text = std::to_string(CoinWallet::Balance());
}
