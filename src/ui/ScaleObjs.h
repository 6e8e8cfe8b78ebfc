#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "ui/FromTweens.h"

/// A row of objects that pops in one after the other each time its object is activated: object i
/// grows from nothing to its own scale in `time`, after (`delay` + i) x `buttonQueDelay` seconds of
/// game time. Hiding the object puts every entry back at full size.
class ScaleObjs : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ScaleObjs)
public:
    std::vector<eng::Handle<eng::SceneObject>> buttons;
    float time = 0.5f;
    float delay = 1.0f;
    float buttonQueDelay = 0.2f;
    eng::Ease easetype = eng::Ease::OutBack;

    void onActivate() override;
    void onDeactivate() override;
    void inspect(eng::Inspector& in) override;

    /// The staggered pop-in both pop-in behaviours run (scaled or unscaled time).
    static void PopIn(ui::FromTweens& tweens, const std::vector<eng::Handle<eng::SceneObject>>& objs, float time,
                      float delay, float queDelay, eng::Ease ease, bool unscaled);

private:
    ui::FromTweens tweens_;
};
