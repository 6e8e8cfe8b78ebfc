#pragma once
#include "engine/core/Behaviour.h"

/// Carries the race camera: keeps it at a fixed height above and depth in front of the followed
/// object, rigidly, after every frame update.
class SmoothFollow : public eng::Behaviour {
    ENGINE_BEHAVIOUR(SmoothFollow)
public:
    eng::Handle<eng::SceneObject> playerBike;
    float z_offSet = 5;
    float y_offSet = 5;
    bool setPlyaerBike = false;

    void onFirstFrame() override;
    void onLateFrame() override;
    void SetPlayerBike();

    void inspect(eng::Inspector& in) override {
        in("playerBike", playerBike);
        in("z_offSet", z_offSet);
        in("y_offSet", y_offSet);
        in("setPlyaerBike", setPlyaerBike);
    }
    static void describe(eng::TypeBuilder<SmoothFollow>& t) { t.op("SetPlayerBike", &SmoothFollow::SetPlayerBike); }
};
