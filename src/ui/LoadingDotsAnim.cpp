#include "ui/LoadingDotsAnim.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

void LoadingDotsAnim::show(const char* s) {
    if (auto* t = LoadingText.get()) t->text = s;
}

eng::Routine LoadingDotsAnim::LoadingAnim() {
    for (;;) {
        co_await eng::nextFrame();
        show("Loading");
        co_await eng::wait(intervalTime);
        show("Loading.");
        co_await eng::wait(intervalTime);
        show("Loading..");
        co_await eng::wait(intervalTime);
        show("Loading...");
        co_await eng::wait(2.0 * intervalTime);
    }
}

void LoadingDotsAnim::onFrame() {
    auto* r = rotator.get();
    if (!r) return;
    const float degrees = kSpinDegreesPerSecond * float(eng::engine().time().deltaTime());
    // About the world's z axis, whatever the parents' turn.
    r->setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)) * r->rotation());
}
