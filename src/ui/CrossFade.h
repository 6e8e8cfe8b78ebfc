#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A blinking text or image (the text when the object has both): invisible when its object is
/// activated, it fades in `delayTime` later over `duration`; with `loop` it then holds for
/// `waitTime` from the start of the fade-in, fades out, and repeats. Hiding it fades it back to full.
class CrossFade : public eng::Behaviour {
    ENGINE_BEHAVIOUR(CrossFade)
public:
    float duration = 0.5f;
    float delayTime = 0.5f;
    eng::Handle<eng::Image> thisImg;
    eng::Handle<eng::Text> thisText;
    float waitTime = 1.0f;
    bool loop = false;

    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;
    void FadeIn();
    void FadeOut();
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<CrossFade>& t) {
        t.op("FadeIn", &CrossFade::FadeIn);
        t.op("FadeOut", &CrossFade::FadeOut);
    }

private:
    eng::Graphic* graphic() const;
};
