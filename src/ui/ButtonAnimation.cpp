#include "ui/ButtonAnimation.h"

#include "engine/tween/Tweens.h"

void ButtonAnimation::onFrame() {
    if (_pressed && !mb_btnDown)
        ButtonDownAnim();
    else if (!_pressed && mb_btnDown)
        ButtonUpAnim();
}

void ButtonAnimation::ButtonDownAnim() {
    mb_btnDown = true;
    down_ = eng::Tweens::scaleTo(object(), {0.9f, 0.9f, 1}, 0.1,
                                 {.ease = effectType, .ignoreTimeScale = true, .axes = eng::Axis::XY});
}

void ButtonAnimation::ButtonUpAnim() {
    mb_btnDown = false;
    // A release within 0.1 s: the shrink still running would pull the button down again next frame.
    eng::Tweens::stop(down_);
    eng::Tweens::scaleTo(object(), {1, 1, 1}, 0, {.ease = effectType, .ignoreTimeScale = true, .axes = eng::Axis::XY});
}

void ButtonAnimation::onDeactivate() {
    // A page switched away while the button is held hears no release: it comes back unpressed.
    _pressed = false;
    if (!mb_btnDown) return;
    mb_btnDown = false;
    eng::Tweens::stop(down_);
    auto s = object().localScale();
    object().setLocalScale({1, 1, s.z});
}

void ButtonAnimation::inspect(eng::Inspector& in) {
    in("effectType", effectType);
    in("Direction", Direction);
    in("_pressed", _pressed);
    in("mb_btnDown", mb_btnDown);
}
