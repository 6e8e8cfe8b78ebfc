#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

/// One button of a group bounces while its object is shown: at each activation one of `buttons` is
/// drawn at random and pulses to 1.1 times its size and back (0.35 s each way); hiding the object
/// stops it at full size.
class StoreButtonTweenings : public eng::Behaviour {
    ENGINE_BEHAVIOUR(StoreButtonTweenings)
public:
    std::vector<eng::Handle<eng::SceneObject>> buttons;
    int randomNum = 0;

    void onActivate() override;
    void onDeactivate() override;
    void inspect(eng::Inspector& in) override {
        in("buttons", buttons);
        in("randomNum", randomNum);
    }
};
