#include "menu/StorePage.h"

#include <string>

#include "progress/CoinWallet.h"

void StorePage::describe(eng::TypeBuilder<StorePage>& t) {
    t.op("UpdateCoinText", &StorePage::UpdateCoinText);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

void StorePage::UpdateCoinText() {
    if (auto* t = coinsText.get()) t->text = std::to_string(CoinWallet::Balance());
}

void StorePage::onCreate() {
    CoinWallet::Watch(*this, [this](int32_t, int64_t) { UpdateCoinText(); });
}

void StorePage::AddCoins(int coins) { CoinWallet::Credit(coins); }

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<StorePage>(), true);
}  // namespace
