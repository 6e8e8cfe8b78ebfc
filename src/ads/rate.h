#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

/// The rate prompt: its close button comes 5 s after the prompt is first shown, so the player reads
/// the question first; rating opens the store page.
class rate : public eng::Behaviour {
    ENGINE_BEHAVIOUR(rate)
public:
    static constexpr double kCloseButtonDelay = 5.0;
    eng::Handle<eng::SceneObject> closebtn;

    void onFirstFrame() override { invoke(&rate::closebtnac, kCloseButtonDelay); }
    void closebtnac();
    /// Opens the store page, then hides the prompt.
    void callRate();
    void callrateclose();

    void inspect(eng::Inspector& in) override { in("closebtn", closebtn); }
    static void describe(eng::TypeBuilder<rate>& t);
};
