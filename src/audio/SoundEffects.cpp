#include "audio/SoundEffects.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/SoundBuffer.h"

namespace game {

namespace {
using Wave = SoundBuffer::Wave;
using Env = SoundBuffer::Envelope;
double midi(int note) { return SoundBuffer::midi(note); }
}  // namespace

eng::AudioClipRef SoundEffects::click() {
    SoundBuffer b(0.05, false);
    b.note(0, 0.004, 1800, 0.6, Wave::Sine, {0.0005, 0.02, 0.0, 0.02});
    b.note(0, 0.002, 3600, 0.2, Wave::Sine, {0.0005, 0.01, 0.0, 0.01});
    b.noise(0, 0.01, 0.25, 0.002, 5000);
    b.normalize(0.7);
    return b.toClip("click");
}

eng::AudioClipRef SoundEffects::engineHum() {
    // A two-stroke buzz: harmonics of 55 Hz pulsed at the 25 Hz firing rate. Whole cycles per second,
    // so the one-second clip loops seamlessly.
    constexpr int n = SoundBuffer::kRate;
    std::vector<float> s(n);
    constexpr double twoPi = 2 * std::numbers::pi;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / n;
        double tone = 0.55 * std::sin(twoPi * 55 * t) + 0.3 * std::sin(twoPi * 110 * t + 0.5) +
                      0.18 * std::sin(twoPi * 165 * t + 1.1) + 0.1 * std::sin(twoPi * 220 * t + 2.0);
        double pulse = 0.7 + 0.3 * std::sin(twoPi * 25 * t);
        s[size_t(i)] = float(0.6 * tone * pulse);
    }
    return eng::makeClip("engineHum", n, std::move(s));
}

eng::AudioClipRef SoundEffects::raceWon() {
    // A rising major arpeggio into a held chord: C5 E5 G5, then C6 over the triad.
    SoundBuffer b(1.8, false);
    const Env pluck{0.005, 0.12, 0.5, 0.12};
    const Env held{0.01, 0.3, 0.7, 0.6};
    const int run[]{72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        b.note(i * 0.13, 0.12, midi(run[i]), 0.35, Wave::Square, pluck, 4000);
        b.note(i * 0.13, 0.12, midi(run[i] - 12), 0.2, Wave::Triangle, pluck);
    }
    for (int tone : {72, 76, 79, 84}) b.note(0.42, 0.7, midi(tone), 0.22, Wave::Square, held, 3500, 0.15);
    b.note(0.42, 0.7, midi(48), 0.4, Wave::Triangle, held);
    b.normalize(0.8);
    return b.toClip("raceWon");
}

eng::AudioClipRef SoundEffects::raceLost() {
    // Four falling notes, the last one long and wobbling: the classic "wah wah wah waaah".
    SoundBuffer b(2.2, false);
    const Env env{0.03, 0.1, 0.8, 0.15};
    const int notes[]{58, 57, 56};
    for (int i = 0; i < 3; ++i) b.note(i * 0.38, 0.3, midi(notes[i]), 0.5, Wave::Saw, env, 1100);
    b.note(3 * 0.38, 0.8, midi(55), 0.5, Wave::Saw, {0.03, 0.2, 0.8, 0.2}, 1100, 0.35);
    b.normalize(0.8);
    return b.toClip("raceLost");
}

eng::AudioClipRef SoundEffects::crash() {
    SoundBuffer b(1.0, false);
    // The body of the crash: a noise burst that darkens, a low thump, and a few metal clangs.
    b.noise(0, 0.9, 0.9, 0.18, 2500);
    b.noise(0, 0.3, 0.5, 0.05, 6000, true);
    b.glide(0, 0.25, 120, 40, 0.9, Wave::Sine, {0.001, 0.2, 0.2, 0.1});
    const Env ring{0.001, 0.5, 0.0, 0.2};
    for (double f : {523.0, 1131.0, 1873.0, 2610.0}) b.note(0.02, 0.3, f, 0.12, Wave::Sine, ring);
    b.noise(0.18, 0.4, 0.4, 0.08, 3000);  // the bike hits the ground a second time
    b.normalize(0.85);
    return b.toClip("crash");
}

eng::AudioClipRef SoundEffects::connectChime() {
    // Two bell tones a fifth apart (E6, B6), each with a quiet octave partial.
    SoundBuffer b(0.9, false);
    const Env bell{0.002, 0.6, 0.0, 0.2};
    b.note(0, 0.2, midi(88), 0.4, Wave::Sine, bell);
    b.note(0, 0.2, midi(100), 0.1, Wave::Sine, bell);
    b.note(0.14, 0.4, midi(95), 0.4, Wave::Sine, bell);
    b.note(0.14, 0.4, midi(107), 0.1, Wave::Sine, bell);
    b.normalize(0.7);
    return b.toClip("connectChime");
}

}  // namespace game
