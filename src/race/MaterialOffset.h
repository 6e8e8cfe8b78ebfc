#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/ScrollingTexture.h"

/// Scrolls the texture of the scrolling drawable on the same object sideways with the game clock.
class MaterialOffset : public eng::Behaviour {
    ENGINE_BEHAVIOUR(MaterialOffset)
public:
    /// Texture widths per second.
    float scrollSpeed = 0.5f;
    eng::Handle<eng::ScrollingTexture> rampRenderer;

    void onFirstFrame() override { rampRenderer = object().get<eng::ScrollingTexture>(); }
    void onFrame() override;

    void inspect(eng::Inspector& in) override {
        in("scrollSpeed", scrollSpeed);
        in("rampRenderer", rampRenderer);
    }
};
