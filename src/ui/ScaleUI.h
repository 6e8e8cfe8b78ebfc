#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "ui/FromTweens.h"

/// The pop-in of ScaleObjs in unscaled time, so it also plays while the game's time scale is 0.
/// Hiding the object leaves the entries as they are; the next entrance first finishes a cut-short one.
class ScaleUI : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ScaleUI)
public:
    std::vector<eng::Handle<eng::SceneObject>> buttons;
    float time = 0.5f;
    float delay = 1.0f;
    float buttonQueDelay = 0.2f;
    eng::Ease easetype = eng::Ease::OutBack;

    void onActivate() override;
    void inspect(eng::Inspector& in) override;

private:
    ui::FromTweens tweens_;
};
