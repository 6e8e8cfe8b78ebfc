#pragma once
#include <string>

#include "engine/core/Behaviour.h"

/// One opponent slot of the lobby; its `name` becomes a computer rider's name.
class OnlinePlayerDetails : public eng::Behaviour {
    ENGINE_BEHAVIOUR(OnlinePlayerDetails)
public:
    std::string name;

    void inspect(eng::Inspector& in) override { in("name", name); }
};
