#include "ui/MoveFromScript.h"

#include "engine/tween/Tweens.h"

void MoveFromScript::onActivate() {
    // A slide cut short by hiding the panel would otherwise go on beside the new one.
    eng::Tweens::stop(slide_);
    slide_ = 0;
    auto& o = object();
    o.setLocalPosition({kStartX, o.localPosition().y, 0});
    if (moveAxis != moveFromAxis::X) return;
    slide_ = eng::Tweens::moveTo(
        o, {moveTo, 0, 0}, moveTime,
        {.ease = eng::Ease::InBack, .delay = moveDelay, .axes = eng::Axis::X, .space = eng::TweenSpace::Local});
}

void MoveFromScript::inspect(eng::Inspector& in) {
    in("moveAxis", moveAxis);
    in("moveTo", moveTo);
    in("moveDelay", moveDelay);
    in("moveTime", moveTime);
    in("canMove", canMove);
}
