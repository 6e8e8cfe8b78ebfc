/*
 * Keeps a graphic's alpha fade running and mixes it into the drawn colour. crossFadeAlpha records
 * the fade, and onLateFrame moves it on.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

void Graphic::crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Written as a negation so that NaN also counts as "at once"; past here fadeDuration_ is above
    // 0 and can be divided by.
    if (!(seconds > 0.0f)) {
        fadeAlpha_ = alpha;
        fadeRemaining_ = 0;
        return;
    }
    fadeFrom_ = fadeAlpha_;
    fadeTo_ = alpha;
    fadeDuration_ = seconds;
    fadeRemaining_ = seconds;
    fadeUnscaled_ = ignoreTimeScale;
}

Color Graphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * fadeAlpha_};
}

void Graphic::onLateFrame() {
    if (fadeRemaining_ <= 0) return;
    const Time& t = Engine::current().time();
    float dt = float(fadeUnscaled_ ? t.unscaledDeltaTime() : t.deltaTime());
    fadeRemaining_ = std::max(0.0f, fadeRemaining_ - dt);
    // Fading 1 to 0 over 0.5 s with 0.125 s left gives k = 0.75 and alpha 0.25.
    float k = 1.0f - fadeRemaining_ / fadeDuration_;
    fadeAlpha_ = fadeRemaining_ <= 0 ? fadeTo_ : fadeFrom_ + (fadeTo_ - fadeFrom_) * k;
}

void Graphic::inspect(Inspector& in) {
    in("color", color);
    bool catches = raycastTarget;  // written through the flag, so the change is counted
    in("raycastTarget", catches);
    raycastTarget = catches;
    in.readOnly("fadeAlpha", Value(fadeAlpha_));
}

}  // namespace eng
