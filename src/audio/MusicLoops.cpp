#include "audio/MusicLoops.h"

#include <array>
#include <vector>

#include "audio/SoundBuffer.h"

namespace game {

namespace {

using Wave = SoundBuffer::Wave;
using Env = SoundBuffer::Envelope;

// The most either loop peaks at; the mixer's limiter keeps the sums with the effects in bounds.
constexpr double kMusicCeiling = 0.7;
// The bass line and the kick sit at the chord roots, 80-150 Hz: the low cut keeps their overtones
// (what small speakers play) and takes most of the fundamentals' weight out of the mix.
constexpr double kMusicLowCut = 140;

struct Chord {
    int root;  // bass note (MIDI)
    std::array<int, 3> tones;  // voicing (MIDI), kept close together for smooth voice leading
};

enum class Beat { Straight, FourOnTheFloor, HalfTime, Build };

// `kick` scales the bass drum, the loop's deepest sound.
void drumBar(SoundBuffer& b, double t0, double beat, Beat style, bool push, bool lastOfPhrase, double kick) {
    for (int q = 0; q < 4; ++q) {
        double t = t0 + q * beat;
        switch (style) {
            case Beat::Straight:
                if (q == 0 || q == 2) b.kick(t, 0.45 * kick);
                if (q == 1 || q == 3) b.snare(t, 0.4);
                break;
            case Beat::FourOnTheFloor:
                b.kick(t, 0.45 * kick);
                if (q == 1 || q == 3) b.snare(t, 0.4);
                break;
            case Beat::HalfTime:
                if (q == 0) b.kick(t, 0.45 * kick);
                if (q == 2) b.snare(t, 0.45);
                break;
            case Beat::Build:
                b.kick(t, 0.4 * kick);
                b.snare(t + beat / 2, 0.2);
                if (lastOfPhrase)
                    for (int s = 0; s < 4; ++s) b.snare(t + s * beat / 4, 0.12 + 0.07 * q);
                break;
        }
        b.hat(t, 0.10);
        b.hat(t + beat / 2, 0.07);
        if (style == Beat::Build) b.hat(t + beat / 4, 0.05), b.hat(t + 3 * beat / 4, 0.05);
    }
    if (push) b.kick(t0 + 2.5 * beat, 0.3 * kick);
    if (lastOfPhrase) b.hat(t0 + 3.5 * beat, 0.12, true);
}

// One four-bar phrase of the race music.
struct Phrase {
    std::array<Chord, 4> chords;
    std::array<std::array<int, 8>, 2> riffs;  // scale steps above the root, bars alternate
    int riffOctave;  // added to every riff note, semitones
    Beat beat;
    bool longBass;  // held roots instead of driving eighths
};

}  // namespace

eng::AudioClipRef MusicLoops::menu() {
    constexpr double beat = 60.0 / 100.0, bar = 4 * beat;
    const std::vector<Chord> chords{
        {48, {60, 64, 67}},  // C
        {43, {59, 62, 67}},  // G
        {45, {60, 64, 69}},  // Am
        {41, {60, 65, 69}},  // F
        {48, {60, 64, 67}},  // C
        {40, {59, 64, 67}},  // Em
        {41, {60, 65, 69}},  // F
        {43, {59, 62, 67}},  // G
    };
    static_assert(kMenuSeconds == 8 * bar);
    SoundBuffer b(kMenuSeconds, true);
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
        for (int tone : c.tones) b.note(t0, bar - 0.1, SoundBuffer::midi(tone), 0.12, Wave::Saw, pad, 1800, 0.08);
        for (int s = 0; s < 8; ++s) {
            if (bassSteps[size_t(s)] < 0) continue;
            b.note(t0 + s * beat / 2, beat / 2 - 0.05, SoundBuffer::midi(c.root + bassSteps[size_t(s)]), 0.16,
                   Wave::Saw, pluck, 1400);
        }
        for (int s = 0; s < 8; ++s) {
            int idx = arp[size_t(s)];
            int n = idx < 3 ? c.tones[size_t(idx)] + 12 : c.tones[0] + 24;
            b.note(t0 + s * beat / 2, beat / 2 - 0.08, SoundBuffer::midi(n), 0.13, Wave::Triangle, bell);
        }
        drumBar(b, t0, beat, Beat::Straight, i % 2 == 1, i == chords.size() - 1, 1.0);
    }
    b.highPass(kMusicLowCut);
    b.level(kMenuLufs, kMusicCeiling);
    return b.toClip("menuMusic");
}

eng::AudioClipRef MusicLoops::race() {
    constexpr double beat = 60.0 / 140.0, bar = 4 * beat;
    const Chord Am{45, {57, 64, 69}}, F{41, {53, 60, 65}}, C{48, {55, 60, 67}}, G{43, {55, 62, 67}},
        Dm{50, {57, 62, 65}}, E{40, {56, 59, 64}};
    // The main riff and its answer; a climbing figure; a sparse call for the break.
    const std::array<int, 8> riffA{12, 15, 19, 15, 12, 19, 17, 15}, riffB{12, 15, 19, 24, 22, 19, 17, 19};
    const std::array<int, 8> climbA{7, 10, 12, 15, 12, 10, 7, 5}, climbB{7, 10, 12, 15, 17, 19, 17, 15};
    const std::array<int, 8> callA{12, -1, -1, 19, -1, 17, 15, -1}, callB{12, -1, 15, -1, 19, -1, 24, -1};
    const std::array<int, 8> buildA{12, 12, 15, 15, 17, 17, 19, 19}, buildB{19, 19, 22, 22, 24, 24, 27, 24};
    const std::array<Phrase, kRacePhrases> phrases{{
        {{Am, F, C, G}, {riffA, riffB}, 0, Beat::FourOnTheFloor, false},
        {{F, G, Am, Am}, {climbA, climbB}, 0, Beat::Straight, false},
        {{Am, F, C, G}, {riffA, riffB}, 12, Beat::FourOnTheFloor, false},
        {{Am, Am, F, F}, {callA, callB}, 12, Beat::HalfTime, true},
        {{Dm, F, G, E}, {buildA, buildB}, 0, Beat::Build, false},
        {{F, G, C, E}, {climbB, riffB}, 0, Beat::FourOnTheFloor, false},
    }};
    static_assert(kRacePhrase == 4 * bar && phrases.size() == kRacePhrases);
    SoundBuffer b(kRaceSeconds, true);
    const Env chug{0.003, 0.1, 0.5, 0.04};
    const Env held{0.01, 0.3, 0.6, 0.1};
    const Env stab{0.005, 0.2, 0.6, 0.1};
    const Env lead{0.01, 0.1, 0.7, 0.08};
    for (size_t p = 0; p < phrases.size(); ++p) {
        const Phrase& ph = phrases[p];
        for (size_t i = 0; i < 4; ++i) {
            const Chord& c = ph.chords[i];
            const double t0 = (double(p) * 4 + double(i)) * bar;
            const bool major = c.root == F.root || c.root == C.root || c.root == G.root || c.root == E.root;
            if (ph.longBass) {
                b.note(t0, bar - 0.1, SoundBuffer::midi(c.root), 0.09, Wave::Square, held, 1600);
            } else {
                // Driving eighths at the root, the last one up the octave.
                for (int s = 0; s < 8; ++s)
                    b.note(t0 + s * beat / 2, beat / 2 - 0.04, SoundBuffer::midi(c.root + (s == 7 ? 12 : 0)), 0.09,
                           Wave::Square, chug, 1600);
            }
            // Guitar-like stabs on beat 1, the "and" of 2, and beat 4.
            for (double at : {0.0, 1.5 * beat, 3.0 * beat})
                for (int tone : c.tones)
                    b.note(t0 + at, beat * 0.9, SoundBuffer::midi(tone), 0.09, Wave::Saw, stab, 3000);
            const auto& riff = ph.riffs[i % 2];
            for (int s = 0; s < 8; ++s) {
                int step = riff[size_t(s)];
                if (step < 0) continue;
                // Major chords take the major third, and the flat seventh becomes the sixth.
                if (major && step % 12 == 3) step += 1;
                if (major && step % 12 == 10) step -= 1;
                b.note(t0 + s * beat / 2, beat / 2 - 0.06, SoundBuffer::midi(c.root + step + ph.riffOctave), 0.13,
                       Wave::Square, lead, 3500);
            }
            drumBar(b, t0, beat, ph.beat, false, i == 3, 0.7);
        }
    }
    b.highPass(kMusicLowCut);
    b.level(kRaceLufs, kMusicCeiling);
    return b.toClip("raceMusic");
}

}  // namespace game
