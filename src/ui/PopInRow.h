#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "ui/FromTweens.h"

/// The fields and the pop-in of a row of objects that grow in one after the other: object i grows from
/// nothing to its own scale in `time`, after (`delay` + i) x `buttonQueDelay` seconds. ScaleObjs and
/// ScaleUI are the two kinds; this class is never added to an object itself.
class PopInRow : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::SceneObject>> buttons;
    float time = 0.5f;
    float delay = 1.0f;
    float buttonQueDelay = 0.2f;
    eng::Ease easetype = eng::Ease::OutBack;

    void inspect(eng::Inspector& in) override;

protected:
    /// Starts the staggered pop-in, in game time or (unscaled) in real time; a cut-short one finishes first.
    void popIn(bool unscaled);

    ui::FromTweens tweens_;
};
