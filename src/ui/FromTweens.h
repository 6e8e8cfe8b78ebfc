#pragma once
// The entrance tweens a motion behaviour started on its objects. A "from" tween returns its object to
// the value it had when the tween was started; an entrance cut short by hiding the page would make
// the next entrance return to the cut-short value and leave the object shrunk or off its place for
// good. `settle` stops the unfinished ones and puts their objects back where they were heading.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenOptions.h"

namespace ui {

class FromTweens {
public:
    FromTweens() = default;
    // A copied behaviour starts with no tweens of its own.
    FromTweens(const FromTweens&) {}
    FromTweens& operator=(const FromTweens&) { return *this; }

    /// Scale-from `from` on the named axes of opt, remembered for `settle`.
    void scaleFrom(eng::SceneObject& obj, glm::vec3 from, double time, eng::TweenOptions opt);
    /// Move-from `from` (local space) on the named axes of opt, remembered for `settle`.
    void moveFrom(eng::SceneObject& obj, glm::vec3 from, double time, eng::TweenOptions opt);
    /// Stops every unfinished tween started here and puts its object at that tween's end value.
    void settle();

private:
    struct Entry {
        eng::Handle<eng::SceneObject> obj;
        bool scale = true;
        glm::vec3 rest{1.0f};
        eng::TweenId id = 0;
        std::shared_ptr<bool> done;
    };
    void start(eng::SceneObject& obj, bool scale, glm::vec3 from, double time, eng::TweenOptions opt);
    std::vector<Entry> entries_;
};

}  // namespace ui
