#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The store page: shows the coin balance. `AddCoins` credits coins; every page that shows the balance
/// watches the wallet and shows the new one.
class StorePage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(StorePage)
public:
    /// The store page that started last.
    static inline eng::InstanceRef<StorePage> _instance;
    eng::Handle<eng::Text> coinsText;

    void onActivate() override { UpdateCoinText(); }
    void onCreate() override;
    void onFirstFrame() override { _instance = this; }

    /// `coinsText` = the stored balance.
    void UpdateCoinText();

    /// Adds `coins` to the stored balance (stopping at the largest int32; negative amounts are refused).
    /// Needs no store page.
    static void AddCoins(int coins);

    void inspect(eng::Inspector& in) override { in("coinsText", coinsText); }
    static void describe(eng::TypeBuilder<StorePage>& t);
};
