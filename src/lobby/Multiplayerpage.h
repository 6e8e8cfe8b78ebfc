#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "lobby/OnlinePlayerDetails.h"

/// The lobby page: the opponents taking part (`ais`), in the order the race pairs them with its
/// computer riders. The entries keep their slots readable after the menu scene is gone.
class Multiplayerpage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(Multiplayerpage)
public:
    static inline eng::InstanceRef<Multiplayerpage> _instance;
    std::vector<eng::InstanceRef<OnlinePlayerDetails>> ais;

    void onCreate() override { _instance = this; }
    void inspect(eng::Inspector& in) override { in("ais", ais); }
    static void describe(eng::TypeBuilder<Multiplayerpage>& t) {
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
