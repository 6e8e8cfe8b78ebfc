#pragma once
#include "engine/core/Behaviour.h"

/// The level selection page: which level the player chose (`levelNumber`, counting from 1).
class LevelSelectionPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelSelectionPage)
public:
    static inline eng::InstanceRef<LevelSelectionPage> _instance;
    int levelNumber = 1;

    void onCreate() override { _instance = this; }
    void inspect(eng::Inspector& in) override { in("levelNumber", levelNumber); }
    static void describe(eng::TypeBuilder<LevelSelectionPage>& t) {
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
