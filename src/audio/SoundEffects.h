#pragma once
// The game's short sounds, synthesised: button click, the engine's three loops, race won and race lost
// jingles, the wreck crash, the lobby's connect chime, the coin tick, the denied buzz, and the race's event cues
// (countdown beeps, stunt start and landing, a coin counted, the booster, respawn, a landing thud). Each is levelled
// to its own loudness (`Lufs`; the crash the loudest, so that it cuts through the race); the mixer's limiter keeps
// what they make together under full scale.
#include "engine/audio/AudioClip.h"

namespace game {

class SoundEffects {
public:
    static eng::AudioClipRef click();
    /// The engine's layers, each one second that loops without a seam: idle (a slow, soft thump), low
    /// (40 firings a second at pitch 1, round) and high (40 a second, bright and rasping). The engine
    /// sound crossfades them by the revs and moves each over a narrow range of pitch.
    static eng::AudioClipRef engineIdle();
    static eng::AudioClipRef engineLow();
    static eng::AudioClipRef engineHigh();
    static eng::AudioClipRef raceWon();
    static eng::AudioClipRef raceLost();
    static eng::AudioClipRef crash();
    static eng::AudioClipRef connectChime();
    /// "3", "2", "1": a short beep; "GO": a higher, longer one.
    static eng::AudioClipRef countBeep();
    static eng::AudioClipRef goBeep();
    static eng::AudioClipRef stuntStart();
    static eng::AudioClipRef stuntLanded();
    static eng::AudioClipRef coin();
    static eng::AudioClipRef booster();
    static eng::AudioClipRef respawn();
    /// A deep thump with a little gravel; played louder for a harder landing.
    static eng::AudioClipRef landing();
    /// A bright coin ping, short enough to repeat while a coin count rolls up.
    static eng::AudioClipRef coinTick();
    /// A low two-step buzz: the thing asked for cannot be done (too few coins).
    static eng::AudioClipRef denied();

    /// Firings per second of the low and high engine loops at pitch 1, and of the idle loop.
    static constexpr double kEngineFiring = 40;
    static constexpr double kIdleFiring = 30;

    /// Each effect's length, seconds.
    struct Seconds {
        static constexpr double click = 0.05, engineLoop = 1.0, raceWon = 1.8, raceLost = 2.2, crash = 1.0,
                                connectChime = 0.9, countBeep = 0.25, goBeep = 0.6, stuntStart = 0.45,
                                stuntLanded = 0.7, coin = 0.18, booster = 0.9, respawn = 0.8, landing = 0.35, coinTick = 0.09,
                                denied = 0.32;
    };
    /// Each effect's loudness, LUFS of one channel: the loudest 400 ms of a one-shot, the whole of a loop.
    struct Lufs {
        static constexpr double click = -24, engineIdle = -21, engineLow = -19, engineHigh = -20, raceWon = -15,
                                raceLost = -15, crash = -12, connectChime = -18, countBeep = -17, goBeep = -16,
                                stuntStart = -18, stuntLanded = -16, coin = -21, booster = -17, respawn = -17,
                                landing = -17, coinTick = -26, denied = -24;
    };
};

}  // namespace game
