/*
 * Records each entrance tween with its object's resting value, so that settle can complete the
 * ones cut short. Entries stay listed, finished or not, until settle clears them.
 */
#include "ui/FromTweens.h"

#include "engine/tween/Tweens.h"

namespace ui {

void FromTweens::start(eng::SceneObject& obj, bool scale, glm::vec3 from, double time, eng::TweenOptions opt) {
    Entry e;
    e.obj = &obj;
    e.scale = scale;
    // Read before the tween starts, because a from-tween displaces the object.
    e.rest = scale ? obj.localScale() : obj.localPosition();
    e.done = std::make_shared<bool>(false);
    // The flag is shared because the callback can outlive the entry; the caller's own onComplete
    // still runs after it.
    opt.onComplete = [done = e.done, chained = std::move(opt.onComplete)] {
        *done = true;
        if (chained) chained();
    };
    opt.space = eng::TweenSpace::Local;
    e.id = scale ? eng::Tweens::scaleFrom(obj, from, time, std::move(opt))
                 : eng::Tweens::moveFrom(obj, from, time, std::move(opt));
    entries_.push_back(std::move(e));
}

void FromTweens::scaleFrom(eng::SceneObject& obj, glm::vec3 from, double time, eng::TweenOptions opt) {
    start(obj, true, from, time, std::move(opt));
}

void FromTweens::moveFrom(eng::SceneObject& obj, glm::vec3 from, double time, eng::TweenOptions opt) {
    start(obj, false, from, time, std::move(opt));
}

void FromTweens::settle() {
    for (auto& e : entries_) {
        // A finished object may have been moved since, so it is left alone.
        if (*e.done) continue;
        eng::Tweens::stop(e.id);
        if (auto* o = e.obj.get()) {
            if (e.scale)
                o->setLocalScale(e.rest);
            else
                o->setLocalPosition(e.rest);
        }
    }
    entries_.clear();
}

}  // namespace ui
