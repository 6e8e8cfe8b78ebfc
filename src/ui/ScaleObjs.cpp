/*
 * Pops a list of objects in one by one, with the stagger kept in a static function that works on
 * the caller's own tween record, so that several behaviours can share it.
 */
#include "ui/ScaleObjs.h"

void ScaleObjs::PopIn(ui::FromTweens& tweens, const std::vector<eng::Handle<eng::SceneObject>>& objs, float time,
                      float delay, float queDelay, eng::Ease ease, bool unscaled) {
    tweens.settle();
    for (size_t i = 0; i < objs.size(); ++i) {
        auto* o = objs[i].get();
        if (!o) continue;
        // The delay counts steps, not seconds: with a delay of 1 and a step of 0.2, object 0
        // starts at 0.2 s and object 2 at 0.6 s.
        tweens.scaleFrom(*o, {0, 0, 0}, time,
                         {.ease = ease,
                          .delay = (double(delay) + double(i)) * double(queDelay),
                          .ignoreTimeScale = unscaled,
                          .axes = eng::Axis::XY});
    }
}

void ScaleObjs::onActivate() { PopIn(tweens_, buttons, time, delay, buttonQueDelay, easetype, false); }

void ScaleObjs::onDeactivate() {
    // Settling comes first because it writes the remembered scales, which the loop then replaces
    // with 1.
    tweens_.settle();
    for (auto& b : buttons)
        if (auto* o = b.get()) o->setLocalScale({1, 1, 1});
}

void ScaleObjs::inspect(eng::Inspector& in) {
    in("buttons", buttons);
    in("time", time);
    in("delay", delay);
    in("buttonQueDelay", buttonQueDelay);
    in("easetype", easetype);
}
