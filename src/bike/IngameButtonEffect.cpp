/*
 * Tweens only the button's x and y scale, over 0.1 s with a spring ease, on press and release.
 */
#include "bike/IngameButtonEffect.h"

#include "engine/tween/Tweens.h"

void IngameButtonEffect::onTouchDown() {
    eng::Tweens::scaleTo(object(), {0.6f, 0.6f, 1}, 0.1, {.ease = eng::Ease::Spring, .axes = eng::Axis::XY});
}

void IngameButtonEffect::onTouchUp() {
    eng::Tweens::scaleTo(object(), {0.8f, 0.8f, 1}, 0.1, {.ease = eng::Ease::Spring, .axes = eng::Axis::XY});
}
