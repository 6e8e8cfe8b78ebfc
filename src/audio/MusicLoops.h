#pragma once
// The two music loops, composed in code: chords on a soft pad, a bass line, an arpeggio or riff on top
// and a drum pattern, eight bars each, seamless when looped.
#include "engine/audio/AudioClip.h"

namespace game {

class MusicLoops {
public:
    /// Relaxed menu music: 100 bpm in C major (C G Am F C Em F G), 19.2 s.
    static eng::AudioClipRef menu();
    /// Driving race music: 140 bpm in A minor (Am F C G twice), about 13.7 s.
    static eng::AudioClipRef race();
};

}  // namespace game
