#pragma once
// The animation module: advances every live, enabled animator once per frame after the frame updates
// (Module::afterFrameSteps), in the order they were first activated.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Module.h"

namespace eng {

class Animator;
class Engine;

class Animators : public Module {
public:
    explicit Animators(Engine& engine) : engine_(engine) {}
    /// The animation module of `engine`, added to it on first use.
    static Animators& of(Engine& engine);

    /// Lists an animator (once); it leaves the list when it is destroyed.
    void add(Animator& a);
    size_t count() const { return list_.size(); }

    ModuleSlot slot() const override { return ModuleSlot::Animation; }
    void afterFrameSteps() override;

private:
    Engine& engine_;
    std::vector<Handle<Animator>> list_;
};

}  // namespace eng
