#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The level selection page: which level the player chose (`levelNumber`, counting from 1).
class LevelSelectionPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelSelectionPage)
public:
    static inline eng::InstanceRef<LevelSelectionPage> _instance;
    int levelNumber = 1;
    eng::Handle<eng::Text> totalCoinText;

    void onCreate() override { _instance = this; }
    /// `totalCoinText` = the stored balance.
    void UpdateCoinText();
    void inspect(eng::Inspector& in) override {
        in("levelNumber", levelNumber);
        in("totalCoinText", totalCoinText);
    }
    static void describe(eng::TypeBuilder<LevelSelectionPage>& t) {
        t.op("UpdateCoinText", &LevelSelectionPage::UpdateCoinText);
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
