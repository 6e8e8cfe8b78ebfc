#pragma once
// The two music loops, composed in code: chords, a bass line, an arpeggio or riff on top and drums,
// seamless when looped. The riff and the chords carry them (the bass sits at the chord roots, not an
// octave below), so they keep their body on small speakers; the low end under them is cut. The menu
// music carries the menu alone; the race music leaves room for the engines, levelled under them.
#include "engine/audio/AudioClip.h"

namespace game {

class MusicLoops {
public:
    /// One phrase of the race music: four bars at 140 bpm, seconds.
    static constexpr double kRacePhrase = 4 * 4 * 60.0 / 140.0;
    /// Phrases in the race music's loop; no two in a row (the last and the first included) are alike.
    static constexpr int kRacePhrases = 6;
    /// The loops' lengths, seconds: eight bars at 100 bpm, and the race music's phrases.
    static constexpr double kMenuSeconds = 8 * 4 * 60.0 / 100.0;
    static constexpr double kRaceSeconds = kRacePhrase * kRacePhrases;

    /// Integrated loudness of each loop, LUFS of one channel.
    static constexpr double kMenuLufs = -20, kRaceLufs = -25.5;

    /// Relaxed menu music: 100 bpm in C major (C G Am F C Em F G), 19.2 s.
    static eng::AudioClipRef menu();
    /// Driving race music: 140 bpm in A minor, six four-bar phrases (main riff, climb, main riff an
    /// octave up, half-time break, build, climb answered), about 41 s.
    static eng::AudioClipRef race();
};

}  // namespace game
