/*
 * Shows the coin balance in the store and credits coins for the pages on screen. AddCoins is
 * static, so it reaches the pages, the store included, through their static references. It credits
 * the wallet first, because MainMenu, SettingsPage and this page rebuild their texts from the
 * stored balance.
 */
#include "menu/StorePage.h"

#include <string>

#include "menu/CoinWallet.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MainMenu.h"
#include "menu/SettingsPage.h"
#include "menu/UpgradePage.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"

void StorePage::describe(eng::TypeBuilder<StorePage>& t) {
    t.op("UpdateCoinText", &StorePage::UpdateCoinText);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

void StorePage::UpdateCoinText() {
    if (auto* t = coinsText.get()) t->text = std::to_string(CoinWallet::Balance());
}

void StorePage::AddCoins(int coins) {
    CoinWallet::Credit(coins);
    // Pages of an unloaded scene keep their references but no longer exist: they are skipped.
    if (MainMenu::_instance.exists()) MainMenu::_instance->UpdateCoinText();
    if (LevelSelectionPage::_instance.exists()) LevelSelectionPage::_instance->UpdateCoinText();
    if (SettingsPage::_instance.exists()) SettingsPage::_instance->UpdateCoinText();
    if (UpgradePage::_instance.exists()) UpgradePage::_instance->UpdateCoinText();
    // The race result page is the one that also receives the credited amount; the other pages take
    // no argument.
    if (LevelCompletePage::_instance.exists()) LevelCompletePage::_instance->UpdateCoinText(coins);
    if (LevelFailPage::_instance.exists()) LevelFailPage::_instance->UpdateCoinText();
    if (_instance.exists()) _instance->UpdateCoinText();
}
