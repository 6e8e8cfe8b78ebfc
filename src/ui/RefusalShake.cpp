/*
 * Runs the shake and the red flush from one clock, age_: Refuse zeroes it, and onFrame advances it
 * until showing turns false. The pulse is a separate tween outside that clock.
 */
#include "ui/RefusalShake.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioClipManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void RefusalShake::Refuse() {
    if (!showing()) {  // a press during a refusal goes on from where the first one rests
        if (auto* s = shaken.get()) restAt_ = s->localPosition();
        if (auto* t = flushed.get()) restColor_ = t->color;
    }
    age_ = 0;
    if (auto* clips = AudioClipManager::Instance()) clips->Play(cue);
    if (auto* p = pointTo.get()) {
        // Two beats: the scale follows sin^2 over one period, back to exactly 1 at the end.
        eng::Tweens::stop(pulse_);
        // The callback looks the object up at each step instead of holding a raw pointer.
        eng::Handle<eng::SceneObject> target(p);
        pulse_ = eng::Tweens::value(p, 0, 1, 0.8, {.ignoreTimeScale = true}, [target](double v) {
            if (auto* o = target.get()) {
                // Squaring gives two equal peaks of 1.3, at v = 0.25 and 0.75.
                const float b = float(std::sin(v * 2 * 3.14159265358979));
                o->setLocalScale({1 + 0.3f * b * b, 1 + 0.3f * b * b, 1});
            }
        });
    }
}

void RefusalShake::onFrame() {
    // Tested before age_ advances, so the frame that crosses the end still writes the exact rest
    // values.
    if (!showing()) return;
    age_ += float(eng::engine().time().unscaledDeltaTime());
    if (auto* s = shaken.get()) {
        const float k = std::min(1.0f, age_ / shakeTime);
        // Nine swings a second, narrowing linearly: halfway through shakeTime the limit is 7 of 14
        // units.
        const float dx = swing * (1.0f - k) * std::sin(age_ * 2.0f * 3.14159265f * 9.0f);
        s->setLocalPosition(restAt_ + glm::vec3(k < 1 ? dx : 0.0f, 0, 0));
    }
    if (auto* t = flushed.get()) {
        // Full red for the first half of redTime, then a blend back: at 0.525 of 0.7 s, k = 0.5.
        const float k = std::clamp((age_ - 0.5f * redTime) / (0.5f * redTime), 0.0f, 1.0f);
        t->color = eng::Color(red.r + (restColor_.r - red.r) * k, red.g + (restColor_.g - red.g) * k,
                              red.b + (restColor_.b - red.b) * k, restColor_.a);
    }
}

void RefusalShake::settle() {
    if (!showing()) return;
    if (auto* s = shaken.get()) s->setLocalPosition(restAt_);
    if (auto* t = flushed.get()) t->color = restColor_;
    // Marks the refusal as over, so onFrame stops writing and the next Refuse saves fresh rest
    // values.
    age_ = 1e9f;
}

void RefusalShake::onDeactivate() { settle(); }

void RefusalShake::inspect(eng::Inspector& in) {
    in("shaken", shaken);
    in("flushed", flushed);
    in("pointTo", pointTo);
    in("shakeTime", shakeTime);
    in("swing", swing);
    in("redTime", redTime);
    in("red", red);
    in("cue", cue);
    in.readOnly("showing", eng::Value(showing()));
}
