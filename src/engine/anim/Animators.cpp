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
    // Events may add animators (instantiate: they join the end of the list and wait for the next
    // frame) or destroy them (their handles read empty): walk the animators listed now by index,
    // holding each one alive.
    for (size_t i = 0, n = list_.size(); i < n; ++i) {
        auto keep = list_[i].lock();
        Animator* a = list_[i].get();
        if (!a) continue;
        a->advance(a->ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
    }
}

}  // namespace eng
