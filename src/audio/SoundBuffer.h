#pragma once
// A mono float buffer the game's sounds are synthesised into: notes with an envelope, filtered noise,
// and three drum voices. Music buffers wrap: a note that rings past the end continues at the start,
// so the finished clip loops without a click.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

class SoundBuffer {
public:
    static constexpr int kRate = 44100;

    enum class Wave { Sine, Triangle, Square, Saw };

    /// Attack, decay to a sustain level, release after the note's length (seconds; levels 0..1).
    struct Envelope {
        double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    };

    /// `seconds` of silence; `wrap` makes the buffer a loop (see above).
    SoundBuffer(double seconds, bool wrap);
    /// How many samples a buffer of `seconds` holds.
    static size_t framesFor(double seconds);

    /// A note of `freq` Hz starting at `start` for `length` s (plus its release). `cutoff` > 0 runs it
    /// through a one-pole low-pass at that frequency; `vibrato` is the depth in semitones at 5.5 Hz.
    void note(double start, double length, double freq, double amp, Wave wave, Envelope env, double cutoff = 0,
              double vibrato = 0);
    /// A note whose pitch glides exponentially from `f0` to `f1` over its length.
    void glide(double start, double length, double f0, double f1, double amp, Wave wave, Envelope env);
    /// White noise shaped by an exponential decay of time constant `decay`, low-passed at `cutoff`
    /// (0: unfiltered) and, with `highpass`, with the low end taken out.
    void noise(double start, double length, double amp, double decay, double cutoff, bool highpass = false);
    /// A struck resonance: a sine of `freq` Hz dying away with time constant `decay` (five of them long).
    void ring(double start, double freq, double amp, double decay);
    void kick(double start, double amp);
    void snare(double start, double amp);
    void hat(double start, double amp, bool open = false);

    /// Scales the whole buffer to a loudness: `lufs` for its loudest 400 ms (a one-shot) or for the
    /// whole loop (with `wrap`), then down to `ceiling` when its peak would be higher. The levels
    /// leave room for the music and two effects at once (see GameSounds).
    void level(double lufs, double ceiling);
    /// Takes out the low end: a 12 dB per octave high-pass at `hz` (a loop is filtered round its seam).
    void highPass(double hz);
    /// Rounds off the peaks (tanh with `drive` against the buffer's own peak): a denser sound that
    /// is louder for the same peak.
    void saturate(double drive);
    eng::AudioClipRef toClip(std::string name) const;
    const std::vector<float>& samples() const { return data_; }

    /// The frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double midi(int note);

private:
    void add(int64_t index, float v);
    static double envelopeAt(const Envelope& e, double t, double length);
    static double wave(Wave w, double phase);
    double random();

    std::vector<float> data_;
    bool wrap_;
    uint32_t seed_ = 0x2545F491u;
};

}  // namespace game
