#pragma once
#include "engine/core/Behaviour.h"

/// The garage's pulsing hand hint: shown for 5 s the very first time the garage is shown on this
/// installation ("handhelp" remembers it), never again.
class UpgradeHandHelp : public eng::Behaviour {
    ENGINE_BEHAVIOUR(UpgradeHandHelp)
public:
    static constexpr const char* kShownKey = "handhelp";

    eng::Handle<eng::SceneObject> handHelpObj;
    eng::Handle<eng::SceneObject> handImg;

    void onFirstFrame() override;
    void HideHand();

    void inspect(eng::Inspector& in) override {
        in("handHelpObj", handHelpObj);
        in("handImg", handImg);
    }
    static void describe(eng::TypeBuilder<UpgradeHandHelp>& t) { t.op("HideHand", &UpgradeHandHelp::HideHand); }
};
