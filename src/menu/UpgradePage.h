#pragma once
#include "engine/core/Behaviour.h"

/// The garage page: which vehicle the player chose (`carIndex`, counting from 0).
class UpgradePage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(UpgradePage)
public:
    static inline eng::InstanceRef<UpgradePage> _instance;
    int carIndex = 0;

    void onCreate() override { _instance = this; }
    void inspect(eng::Inspector& in) override { in("carIndex", carIndex); }
    static void describe(eng::TypeBuilder<UpgradePage>& t) {
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
