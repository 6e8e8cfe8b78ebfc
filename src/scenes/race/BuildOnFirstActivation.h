#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace scenes {

/// Builds an object's contents (art of a level or a theme) the first time the object becomes active,
/// so the fifteen levels and three themes of the race scene cost nothing until one is raced.
class BuildOnFirstActivation : public eng::Behaviour {
    ENGINE_BEHAVIOUR(BuildOnFirstActivation)
public:
    std::function<void(eng::SceneObject&)> build;

    void onCreate() override {
        if (!build) return;
        auto b = std::move(build);
        build = nullptr;
        b(object());
    }
};

}  // namespace scenes
