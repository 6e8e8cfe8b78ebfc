#pragma once
// The game's short sounds, synthesised: button click, engine hum (a seamless loop), race won and race
// lost jingles, the wreck crash and the lobby's connect chime.
#include "engine/audio/AudioClip.h"

namespace game {

class SoundEffects {
public:
    static eng::AudioClipRef click();
    /// One second that loops without a seam (every partial has a whole number of cycles in it).
    static eng::AudioClipRef engineHum();
    static eng::AudioClipRef raceWon();
    static eng::AudioClipRef raceLost();
    static eng::AudioClipRef crash();
    static eng::AudioClipRef connectChime();
};

}  // namespace game
