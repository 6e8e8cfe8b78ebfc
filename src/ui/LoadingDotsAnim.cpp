#include "ui/LoadingDotsAnim.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

void LoadingDotsAnim::show(const char* s) {
    if (auto* t = LoadingText.get()) t->text = s;
}

namespace {
// A float field's 0.2 is 0.2000000030 as a double, which would make every wait miss the frame that
// reaches 0.2 s: wait the value the field was meant to hold, to the microsecond.
double seconds(float s) { return std::round(double(s) * 1e6) / 1e6; }
}  // namespace

eng::Routine LoadingDotsAnim::LoadingAnim() {
    for (;;) {
        const double interval = seconds(intervalTime);
        co_await eng::nextFrame();
        show("Loading");
        co_await eng::wait(interval);
        show("Loading.");
        co_await eng::wait(interval);
        show("Loading..");
        co_await eng::wait(interval);
        show("Loading...");
        co_await eng::wait(2.0 * interval);
    }
}

void LoadingDotsAnim::onFrame() {
    auto* r = rotator.get();
    if (!r) return;
    const float degrees = kSpinDegreesPerSecond * float(eng::engine().time().deltaTime());
    // About the world's z axis, whatever the parents' turn.
    r->setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)) * r->rotation());
}
