#include "engine/anim/Animators.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace eng {

Animators& Animators::of(Engine& engine) {
    if (auto* a = engine.module<Animators>()) return *a;
    return engine.addModule(std::make_unique<Animators>(engine));
}

void Animators::add(Animator& a) {
    for (auto& h : list_)
        if (h.get() == &a) return;
    list_.emplace_back(&a);
}

void Animators::afterFrameSteps() {
    std::erase_if(list_, [](const Handle<Animator>& h) { return !h; });
    const Time& time = engine_.time();
    // Events may add animators (instantiate) or destroy them: walk a snapshot, holding each one alive.
    auto snapshot = list_;
    for (auto& h : snapshot) {
        auto keep = h.lock();
        Animator* a = h.get();
        if (!a) continue;
        a->advance(a->ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
    }
}

}  // namespace eng
