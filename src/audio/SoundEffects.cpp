#include "audio/SoundEffects.h"

#include <cmath>

#include "audio/SoundBuffer.h"

namespace game {

namespace {
using Wave = SoundBuffer::Wave;
using Env = SoundBuffer::Envelope;
double midi(int note) { return SoundBuffer::midi(note); }
}  // namespace

eng::AudioClipRef SoundEffects::click() {
    SoundBuffer b(Seconds::click, false);
    b.note(0, 0.004, 1800, 0.6, Wave::Sine, {0.0005, 0.02, 0.0, 0.02});
    b.note(0, 0.002, 3600, 0.2, Wave::Sine, {0.0005, 0.01, 0.0, 0.01});
    b.noise(0, 0.01, 0.25, 0.002, 5000);
    b.level(-28, 0.25);
    return b.toClip("click");
}

eng::AudioClipRef SoundEffects::engineLoop() {
    // Each firing strikes the exhaust's two resonances and puffs a little noise; the firings vary a
    // little in strength and timing, as a real engine does, and the pattern repeats once a second
    // (whole firings in the loop, and the buffer wraps, so the seam is clean).
    SoundBuffer b(Seconds::engineLoop, true);
    const int firings = int(kEngineFiring);
    uint32_t r = 0x9E3779B9u;
    auto jitter = [&] {
        r ^= r << 13, r ^= r >> 17, r ^= r << 5;
        return double(r) / 4294967295.0 * 2 - 1;
    };
    for (int i = 0; i < firings; ++i) {
        const double t = (i + 0.06 * jitter()) / kEngineFiring;
        const double strength = 1 + 0.12 * jitter();
        b.ring(t, 310, 0.5 * strength, 0.006);
        b.ring(t, 870, 0.3 * strength, 0.003);
        b.ring(t, 1650, 0.12 * strength, 0.0015);
        b.noise(t, 0.012, 0.25 * strength, 0.003, 2500);
    }
    b.saturate(1.5);
    b.level(-26, 0.16);
    return b.toClip("engine");
}

eng::AudioClipRef SoundEffects::raceWon() {
    // A rising major arpeggio into a held chord: C5 E5 G5, then C6 over the triad.
    SoundBuffer b(Seconds::raceWon, false);
    const Env pluck{0.005, 0.12, 0.5, 0.12};
    const Env held{0.01, 0.3, 0.7, 0.6};
    const int run[]{72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        b.note(i * 0.13, 0.12, midi(run[i]), 0.35, Wave::Square, pluck, 4000);
        b.note(i * 0.13, 0.12, midi(run[i] - 12), 0.2, Wave::Triangle, pluck);
    }
    for (int tone : {72, 76, 79, 84}) b.note(0.42, 0.7, midi(tone), 0.22, Wave::Square, held, 3500, 0.15);
    b.note(0.42, 0.7, midi(48), 0.4, Wave::Triangle, held);
    b.level(-22, 0.25);
    return b.toClip("raceWon");
}

eng::AudioClipRef SoundEffects::raceLost() {
    // Four falling notes, the last one long and wobbling: the classic "wah wah wah waaah".
    SoundBuffer b(Seconds::raceLost, false);
    const Env env{0.03, 0.1, 0.8, 0.15};
    const int notes[]{58, 57, 56};
    for (int i = 0; i < 3; ++i) b.note(i * 0.38, 0.3, midi(notes[i]), 0.5, Wave::Saw, env, 1100);
    b.note(3 * 0.38, 0.8, midi(55), 0.5, Wave::Saw, {0.03, 0.2, 0.8, 0.2}, 1100, 0.35);
    b.level(-22, 0.25);
    return b.toClip("raceLost");
}

eng::AudioClipRef SoundEffects::crash() {
    SoundBuffer b(Seconds::crash, false);
    // The body of the crash: a bright noise burst that darkens, a short thump, and a few metal clangs.
    // Most of its energy is in the middle of the spectrum, where it is heard over the music (a deep
    // thump spends the headroom and is lost on small speakers).
    b.noise(0, 0.9, 0.9, 0.2, 4000);
    b.noise(0, 0.35, 0.6, 0.07, 7000, true);
    b.glide(0, 0.12, 160, 70, 0.35, Wave::Sine, {0.001, 0.1, 0.2, 0.05});
    const Env ring{0.001, 0.5, 0.0, 0.2};
    for (double f : {523.0, 1131.0, 1873.0, 2610.0}) b.note(0.02, 0.3, f, 0.15, Wave::Sine, ring);
    b.noise(0.18, 0.4, 0.5, 0.09, 3500);  // the bike hits the ground a second time
    b.saturate(3);
    b.level(-18, 0.3);
    return b.toClip("crash");
}

eng::AudioClipRef SoundEffects::connectChime() {
    // Two bell tones a fifth apart (E6, B6), each with a quiet octave partial.
    SoundBuffer b(Seconds::connectChime, false);
    const Env bell{0.002, 0.6, 0.0, 0.2};
    b.note(0, 0.2, midi(88), 0.4, Wave::Sine, bell);
    b.note(0, 0.2, midi(100), 0.1, Wave::Sine, bell);
    b.note(0.14, 0.4, midi(95), 0.4, Wave::Sine, bell);
    b.note(0.14, 0.4, midi(107), 0.1, Wave::Sine, bell);
    b.level(-24, 0.22);
    return b.toClip("connectChime");
}

eng::AudioClipRef SoundEffects::coinTick() {
    // A high bell (B6) with its octave, struck and gone at once.
    SoundBuffer b(Seconds::coinTick, false);
    b.note(0, 0.03, midi(95), 0.4, Wave::Sine, {0.001, 0.05, 0.0, 0.03});
    b.note(0, 0.03, midi(107), 0.15, Wave::Sine, {0.001, 0.03, 0.0, 0.02});
    b.level(-26, 0.2);
    return b.toClip("coinTick");
}

eng::AudioClipRef SoundEffects::denied() {
    // Two short low square notes stepping down (A2, F2), softened by a low-pass.
    SoundBuffer b(Seconds::denied, false);
    const Env buzz{0.004, 0.02, 0.8, 0.03};
    b.note(0, 0.11, midi(45), 0.35, Wave::Square, buzz, 900);
    b.note(0.15, 0.12, midi(41), 0.35, Wave::Square, buzz, 900);
    b.level(-24, 0.22);
    return b.toClip("denied");
}

}  // namespace game
