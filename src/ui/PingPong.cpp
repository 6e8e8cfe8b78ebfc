#include "ui/PingPong.h"

#include "engine/tween/Tweens.h"

void PingPong::TweenButton() {
    // A second pulse on top of the first would compound the growth.
    if (started_) return;
    started_ = true;
    eng::Tweens::scaleBy(object(), {X, Y, 1}, time,
                         {.ease = effectType, .loop = eng::TweenLoop::PingPong, .axes = eng::Axis::XY});
}

void PingPong::inspect(eng::Inspector& in) {
    in("X", X);
    in("Y", Y);
    in("time", time);
    in("effectType", effectType);
    in("startAfter", startAfter);
}
