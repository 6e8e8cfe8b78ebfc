#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The garage page: which vehicle the player chose (`carIndex`, counting from 0).
class UpgradePage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(UpgradePage)
public:
    static inline eng::InstanceRef<UpgradePage> _instance;
    int carIndex = 0;
    eng::Handle<eng::Text> totalCoinsText;
    /// The balance as the page last read it.
    int32_t totalCoins = 0;

    void onCreate() override { _instance = this; }
    /// Reads the stored balance into `totalCoins` and shows it in `totalCoinsText`.
    void UpdateCoinText();
    void inspect(eng::Inspector& in) override {
        in("carIndex", carIndex);
        in("totalCoinsText", totalCoinsText);
        in("totalCoins", totalCoins);
    }
    static void describe(eng::TypeBuilder<UpgradePage>& t) {
        t.op("UpdateCoinText", &UpgradePage::UpdateCoinText);
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
