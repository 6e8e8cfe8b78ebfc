#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The store page: shows the coin balance. It also owns the one way of crediting coins while pages are
/// on screen, `AddCoins`, which stores the new balance and refreshes every coin text still alive.
class StorePage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(StorePage)
public:
    /// The store page that started last.
    static inline eng::InstanceRef<StorePage> _instance;
    eng::Handle<eng::Text> coinsText;

    void onActivate() override { UpdateCoinText(); }
    void onFirstFrame() override { _instance = this; }

    /// `coinsText` = the stored balance.
    void UpdateCoinText();

    /// Adds `coins` to the stored balance (stopping at the largest int32; negative amounts are refused),
    /// then refreshes, in order, the main menu, level selection, settings, garage, race result, race fail
    /// and store pages whose objects still exist. Needs no store page: with no page alive it only stores the balance.
    static void AddCoins(int coins);

    void inspect(eng::Inspector& in) override { in("coinsText", coinsText); }
    static void describe(eng::TypeBuilder<StorePage>& t);
};
