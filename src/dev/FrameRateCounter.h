#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// Development aid: frames per second over the last half second of real time.
class FrameRateCounter : public eng::Behaviour {
    ENGINE_BEHAVIOUR(FrameRateCounter)
public:
    float fps = 0;
    float interval = 0.5f;
    /// Optional text that shows the figure.
    eng::Handle<eng::Text> readout;

    void onFrame() override;
    void inspect(eng::Inspector& in) override {
        in("fps", fps);
        in("interval", interval);
        in("readout", readout);
    }

private:
    double windowStart_ = -1;
    int frames_ = 0;
};
