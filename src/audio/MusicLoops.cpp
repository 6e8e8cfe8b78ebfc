#include "audio/MusicLoops.h"

#include <array>
#include <vector>

#include "audio/SoundBuffer.h"

namespace game {

namespace {

// Both loops sit this far under the effects (integrated over the loop), with this peak at most.
constexpr double kMusicLufs = -28;
constexpr double kMusicCeiling = 0.24;

using Wave = SoundBuffer::Wave;
using Env = SoundBuffer::Envelope;

struct Chord {
    int root;                 // bass note (MIDI)
    std::array<int, 3> tones;  // pad voicing (MIDI), kept close together for smooth voice leading
};

void drums(SoundBuffer& b, double bar, int bars, bool fourOnTheFloor, double beat) {
    for (int i = 0; i < bars; ++i) {
        double t0 = i * bar;
        for (int q = 0; q < 4; ++q) {
            double t = t0 + q * beat;
            if (fourOnTheFloor || q == 0 || q == 2) b.kick(t, 0.75);
            if (q == 1 || q == 3) b.snare(t, 0.4);
            b.hat(t, 0.10);
            b.hat(t + beat / 2, 0.07);
        }
        // A push into the next bar every second bar, and an open hat closing the eight-bar phrase.
        if (!fourOnTheFloor && i % 2 == 1) b.kick(t0 + 2.5 * beat, 0.5);
        if (i == bars - 1) b.hat(t0 + 3.5 * beat, 0.12, true);
    }
}

}  // namespace

eng::AudioClipRef MusicLoops::menu() {
    constexpr double beat = 60.0 / 100.0, bar = 4 * beat;
    const std::vector<Chord> chords{
        {36, {60, 64, 67}},  // C
        {43, {59, 62, 67}},  // G
        {45, {60, 64, 69}},  // Am
        {41, {60, 65, 69}},  // F
        {36, {60, 64, 67}},  // C
        {40, {59, 64, 67}},  // Em
        {41, {60, 65, 69}},  // F
        {43, {59, 62, 67}},  // G
    };
    SoundBuffer b(bar * double(chords.size()), true);
    const Env pad{0.25, 0.4, 0.8, 0.5};
    const Env pluck{0.004, 0.15, 0.35, 0.06};
    const Env bell{0.003, 0.2, 0.25, 0.15};
    // Bass groove in eighths: root, root, -, root, fifth, root, octave, root.
    const std::array<int, 8> bassSteps{0, 0, -1, 0, 7, 0, 12, 0};
    // Arpeggio over the chord, an octave up: 1 3 5 3 1 3 5 8.
    const std::array<int, 8> arp{0, 1, 2, 1, 0, 1, 2, 3};
    for (size_t i = 0; i < chords.size(); ++i) {
        const Chord& c = chords[i];
        double t0 = double(i) * bar;
        for (int tone : c.tones)
            b.note(t0, bar - 0.1, SoundBuffer::midi(tone), 0.10, Wave::Saw, pad, 1200, 0.08);
        for (int s = 0; s < 8; ++s) {
            if (bassSteps[size_t(s)] < 0) continue;
            b.note(t0 + s * beat / 2, beat / 2 - 0.05, SoundBuffer::midi(c.root + bassSteps[size_t(s)]), 0.32,
                   Wave::Saw, pluck, 700);
        }
        for (int s = 0; s < 8; ++s) {
            int idx = arp[size_t(s)];
            int n = idx < 3 ? c.tones[size_t(idx)] + 12 : c.tones[0] + 24;
            b.note(t0 + s * beat / 2, beat / 2 - 0.08, SoundBuffer::midi(n), 0.09, Wave::Triangle, bell);
        }
    }
    drums(b, bar, int(chords.size()), false, beat);
    b.level(kMusicLufs, kMusicCeiling);
    return b.toClip("menuMusic");
}

eng::AudioClipRef MusicLoops::race() {
    constexpr double beat = 60.0 / 140.0, bar = 4 * beat;
    const std::vector<Chord> chords{
        {45, {57, 64, 69}},  // Am (power chord with the octave)
        {41, {53, 60, 65}},  // F
        {48, {55, 60, 67}},  // C
        {43, {55, 62, 67}},  // G
        {45, {57, 64, 69}},
        {41, {53, 60, 65}},
        {48, {55, 60, 67}},
        {43, {55, 62, 67}},
    };
    SoundBuffer b(bar * double(chords.size()), true);
    const Env chug{0.003, 0.1, 0.5, 0.04};
    const Env stab{0.005, 0.2, 0.6, 0.1};
    const Env lead{0.01, 0.1, 0.7, 0.08};
    // The riff: eighths over each chord, in scale steps above its root (the second half answers the first).
    const std::array<int, 8> riffA{12, 15, 19, 15, 12, 19, 17, 15};
    const std::array<int, 8> riffB{12, 15, 19, 24, 22, 19, 17, 19};
    for (size_t i = 0; i < chords.size(); ++i) {
        const Chord& c = chords[i];
        double t0 = double(i) * bar;
        // Driving eighth-note bass.
        for (int s = 0; s < 8; ++s)
            b.note(t0 + s * beat / 2, beat / 2 - 0.04, SoundBuffer::midi(c.root - 12 + (s == 7 ? 12 : 0)), 0.35,
                   Wave::Saw, chug, 600);
        // Guitar-like stabs on beats 1 and the "and" of 2.
        for (double at : {0.0, 1.5 * beat, 3.0 * beat})
            for (int tone : c.tones)
                b.note(t0 + at, beat * 0.9, SoundBuffer::midi(tone), 0.07, Wave::Saw, stab, 2200);
        const auto& riff = (i % 2 == 0) ? riffA : riffB;
        for (int s = 0; s < 8; ++s) {
            int step = riff[size_t(s)];
            // F, C and G are major: their thirds are major, and the flat seventh becomes the sixth.
            if (i % 4 != 0 && step == 15) step = 16;
            if (i % 4 != 0 && step == 22) step = 21;
            b.note(t0 + s * beat / 2, beat / 2 - 0.06, SoundBuffer::midi(c.root + step), 0.08, Wave::Square, lead,
                   3000);
        }
    }
    drums(b, bar, int(chords.size()), true, beat);
    b.level(kMusicLufs, kMusicCeiling);
    return b.toClip("raceMusic");
}

}  // namespace game
