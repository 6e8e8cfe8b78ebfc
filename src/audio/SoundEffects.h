#pragma once
// The game's short sounds, synthesised: button click, the engine loop, race won and race lost
// jingles, the wreck crash, the lobby's connect chime, the coin tick and the denied buzz. Each is levelled by loudness
// (the crash the loudest, so that it cuts through the race music) with a peak that leaves room for the music and a
// second effect at once.
#include "engine/audio/AudioClip.h"

namespace game {

class SoundEffects {
public:
    static eng::AudioClipRef click();
    /// A single-cylinder engine at 40 firings per second (pitch 1), one second that loops without a
    /// seam; the engine sound plays it faster or slower for the revs.
    static eng::AudioClipRef engineLoop();
    static eng::AudioClipRef raceWon();
    static eng::AudioClipRef raceLost();
    static eng::AudioClipRef crash();
    static eng::AudioClipRef connectChime();
    /// A bright coin ping, short enough to repeat while a coin count rolls up.
    static eng::AudioClipRef coinTick();
    /// A low two-step buzz: the thing asked for cannot be done (too few coins).
    static eng::AudioClipRef denied();

    /// Firings per second of the engine loop at pitch 1.
    static constexpr double kEngineFiring = 40;

    /// Each effect's length, seconds.
    struct Seconds {
        static constexpr double click = 0.05, engineLoop = 1.0, raceWon = 1.8, raceLost = 2.2, crash = 1.0,
                                connectChime = 0.9, coinTick = 0.09, denied = 0.32;
    };
};

}  // namespace game
