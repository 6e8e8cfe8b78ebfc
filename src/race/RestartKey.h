#pragma once
#include "engine/core/Behaviour.h"

/// Restart in one key, as racers of this kind of game expect. In a race (the countdown, a wreck and the
/// pause included) the restart key (KeyBindings: R unless the player chose another) or restart button
/// (PadBindings: Back unless the player chose another) does what the round restart arrow does
/// (GameManager::Reset: the race scene again with the same level, mode, bike and opponents). On the
/// result page R races the same again straight away and Enter continues, as the page's continue button.
/// Nothing while the first-race help card is up (it has its own keys) or once the race is leaving (the
/// loading overlay).
class RestartKey : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RestartKey)
public:
    static constexpr const char* kContinueKey = "Return";

    void onFrame() override;
};
