/*
 * Blinks a graphic through timed calls that book each other: onActivate books FadeIn, FadeIn books
 * FadeOut while loop is set, and FadeOut books FadeIn again.
 */
#include "ui/CrossFade.h"

void CrossFade::onCreate() {
    thisImg = object().get<eng::Image>();
    thisText = object().get<eng::Text>();
}

eng::Graphic* CrossFade::graphic() const {
    if (auto* t = thisText.get()) return t;
    return thisImg.get();
}

void CrossFade::onActivate() {
    // Timed calls outlive a hidden object: a blink left over from the last showing would run beside
    // the new one.
    cancelInvoke(&CrossFade::FadeIn);
    cancelInvoke(&CrossFade::FadeOut);
    invoke(&CrossFade::FadeIn, delayTime);
    if (auto* g = graphic()) g->crossFadeAlpha(0, 0, true);
}

void CrossFade::FadeIn() {
    if (auto* g = graphic()) g->crossFadeAlpha(1, duration, true);
    // A waitTime shorter than duration starts the fade-out before full alpha is reached. Clearing
    // loop ends the cycle here, with the graphic visible.
    if (loop) invoke(&CrossFade::FadeOut, waitTime);
}

void CrossFade::FadeOut() {
    if (auto* g = graphic()) g->crossFadeAlpha(0, duration, true);
    // One cycle lasts waitTime + duration, 1.5 s with the defaults.
    invoke(&CrossFade::FadeIn, duration);
}

void CrossFade::onDeactivate() {
    cancelInvoke(&CrossFade::FadeIn);
    cancelInvoke(&CrossFade::FadeOut);
    if (auto* g = graphic()) g->crossFadeAlpha(1, duration, true);
}

void CrossFade::inspect(eng::Inspector& in) {
    in("duration", duration);
    in("delayTime", delayTime);
    in("thisImg", thisImg);
    in("thisText", thisText);
    in("waitTime", waitTime);
    in("loop", loop);
}
