#include "menu/LevelSelectionPage.h"

#include <string>

#include "menu/CoinWallet.h"

void LevelSelectionPage::UpdateCoinText() {
    if (auto* t = totalCoinText.get()) t->text = std::to_string(CoinWallet::Balance());
}
