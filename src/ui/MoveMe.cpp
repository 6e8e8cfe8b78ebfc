/*
 * Runs a staggered entrance over the listed buttons at each activation and, for slides along x
 * only, settles them when the object is hidden.
 */
#include "ui/MoveMe.h"

void MoveMe::TweenIn() {
    // Settling first lets the new tweens take resting values rather than the half-way ones of an
    // unfinished run.
    tweens_.settle();
    for (size_t i = 0; i < button.size(); ++i) {
        auto* o = button[i].get();
        if (!o) continue;
        // A dead handle still uses up its turn: with the second of three gone, the third starts at
        // 0.6 s.
        eng::TweenOptions opt{.ease = easetype, .delay = double(i + 1) * kStep};
        if (tweenTypee == TweenType::scalable) {
            opt.axes = eng::Axis::XY;
            tweens_.scaleFrom(*o, {0, 0, 0}, time, opt);
        } else if (axis == MoveAxis::X) {
            opt.axes = eng::Axis::X;
            tweens_.moveFrom(*o, {float(x), 0, 0}, time, opt);
        } else {
            opt.axes = eng::Axis::Y;
            tweens_.moveFrom(*o, {0, float(y), 0}, time, opt);
        }
    }
}

void MoveMe::onDeactivate() {
    if (tweenTypee != TweenType::movable || axis != MoveAxis::X) return;
    tweens_.settle();
    // The first button ends at local (0, y, 0), whatever place settling gave it.
    if (!button.empty())
        if (auto* o = button.front().get()) o->setLocalPosition({0, float(y), 0});
}

void MoveMe::inspect(eng::Inspector& in) {
    in("tweenTypee", tweenTypee);
    in("axis", axis);
    in("x", x);
    in("y", y);
    in("time", time);
    in("button", button);
    in("easetype", easetype);
}
