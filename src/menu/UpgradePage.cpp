#include "menu/UpgradePage.h"

#include <string>

#include "menu/CoinWallet.h"

void UpgradePage::UpdateCoinText() {
    totalCoins = CoinWallet::Balance();
    if (auto* t = totalCoinsText.get()) t->text = std::to_string(totalCoins);
}
