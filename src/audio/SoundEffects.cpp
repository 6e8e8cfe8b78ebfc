#include "audio/SoundEffects.h"

#include <cmath>

#include "audio/SoundBuffer.h"

namespace game {

namespace {
using Wave = SoundBuffer::Wave;
using Env = SoundBuffer::Envelope;
double midi(int note) { return SoundBuffer::midi(note); }
// The most any clip peaks at: the mixer's limiter, not a low ceiling per clip, keeps sums in bounds.
constexpr double kCeiling = 0.7;

// Each firing strikes the exhaust's resonances and puffs a little noise; the firings vary a little in
// strength and timing, as a real engine does, and the pattern repeats once a second (whole firings in
// the loop, and the buffer wraps, so the seam is clean).
struct Firing {
    double resonances[3];
    double amps[3];
    double decays[3];
    double noise, noiseCutoff;
};

eng::AudioClipRef engineLayer(const char* name, double firingRate, const Firing& f, double drive, double lufs) {
    SoundBuffer b(SoundEffects::Seconds::engineLoop, true);
    const int firings = int(firingRate);
    uint32_t r = 0x9E3779B9u;
    auto jitter = [&] {
        r ^= r << 13, r ^= r >> 17, r ^= r << 5;
        return double(r) / 4294967295.0 * 2 - 1;
    };
    for (int i = 0; i < firings; ++i) {
        const double t = (i + 0.06 * jitter()) / firingRate;
        const double strength = 1 + 0.12 * jitter();
        for (int k = 0; k < 3; ++k) b.ring(t, f.resonances[k], f.amps[k] * strength, f.decays[k]);
        b.noise(t, 0.012, f.noise * strength, 0.003, f.noiseCutoff);
    }
    // The firing rate itself is under 150 Hz at every pitch but the top: the body is in the resonances.
    b.highPass(90);
    b.saturate(drive);
    b.level(lufs, kCeiling);
    return b.toClip(name);
}

}  // namespace

eng::AudioClipRef SoundEffects::click() {
    SoundBuffer b(Seconds::click, false);
    b.note(0, 0.004, 1800, 0.6, Wave::Sine, {0.0005, 0.02, 0.0, 0.02});
    b.note(0, 0.002, 3600, 0.2, Wave::Sine, {0.0005, 0.01, 0.0, 0.01});
    b.noise(0, 0.01, 0.25, 0.002, 5000);
    b.level(Lufs::click, kCeiling);
    return b.toClip("click");
}

eng::AudioClipRef SoundEffects::engineIdle() {
    return engineLayer("engineIdle", kIdleFiring,
                       {{180, 520, 1100}, {0.6, 0.25, 0.06}, {0.007, 0.004, 0.002}, 0.2, 1200}, 1.2, Lufs::engineIdle);
}

eng::AudioClipRef SoundEffects::engineLow() {
    return engineLayer("engineLow", kEngineFiring,
                       {{310, 870, 1650}, {0.5, 0.3, 0.12}, {0.006, 0.003, 0.0015}, 0.25, 2500}, 1.5, Lufs::engineLow);
}

eng::AudioClipRef SoundEffects::engineHigh() {
    return engineLayer("engineHigh", kEngineFiring,
                       {{420, 1250, 2900}, {0.35, 0.35, 0.25}, {0.004, 0.0025, 0.0012}, 0.45, 6000}, 3.0,
                       Lufs::engineHigh);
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
    b.level(Lufs::raceWon, kCeiling);
    return b.toClip("raceWon");
}

eng::AudioClipRef SoundEffects::raceLost() {
    // Four falling notes, the last one long and wobbling: the classic "wah wah wah waaah".
    SoundBuffer b(Seconds::raceLost, false);
    const Env env{0.03, 0.1, 0.8, 0.15};
    const int notes[]{58, 57, 56};
    for (int i = 0; i < 3; ++i) b.note(i * 0.38, 0.3, midi(notes[i]), 0.5, Wave::Saw, env, 1100);
    b.note(3 * 0.38, 0.8, midi(55), 0.5, Wave::Saw, {0.03, 0.2, 0.8, 0.2}, 1100, 0.35);
    b.level(Lufs::raceLost, kCeiling);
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
    b.level(Lufs::crash, kCeiling);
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
    b.level(Lufs::connectChime, kCeiling);
    return b.toClip("connectChime");
}

eng::AudioClipRef SoundEffects::countBeep() {
    SoundBuffer b(Seconds::countBeep, false);
    b.note(0, 0.12, 880, 0.5, Wave::Square, {0.002, 0.05, 0.6, 0.06}, 3500);
    b.note(0, 0.12, 1760, 0.12, Wave::Sine, {0.002, 0.05, 0.5, 0.06});
    b.level(Lufs::countBeep, kCeiling);
    return b.toClip("countBeep");
}

eng::AudioClipRef SoundEffects::goBeep() {
    SoundBuffer b(Seconds::goBeep, false);
    b.note(0, 0.4, 1760, 0.45, Wave::Square, {0.002, 0.1, 0.7, 0.15}, 5000);
    b.note(0, 0.4, 880, 0.25, Wave::Triangle, {0.002, 0.1, 0.7, 0.15});
    b.level(Lufs::goBeep, kCeiling);
    return b.toClip("goBeep");
}

eng::AudioClipRef SoundEffects::stuntStart() {
    // A whoosh that rises: bright noise swelling and a tone sliding up an octave.
    SoundBuffer b(Seconds::stuntStart, false);
    b.glide(0, 0.35, 400, 900, 0.25, Wave::Triangle, {0.08, 0.2, 0.5, 0.08});
    for (int i = 0; i < 6; ++i) b.noise(i * 0.05, 0.12, 0.05 + 0.04 * i, 0.05, 2000 + 900 * i, true);
    b.level(Lufs::stuntStart, kCeiling);
    return b.toClip("stuntStart");
}

eng::AudioClipRef SoundEffects::stuntLanded() {
    // A bright major "ta-da": G5 then C6 over E6.
    SoundBuffer b(Seconds::stuntLanded, false);
    const Env pluck{0.003, 0.1, 0.5, 0.1};
    b.note(0, 0.08, midi(79), 0.3, Wave::Square, pluck, 5000);
    for (int tone : {84, 88}) b.note(0.09, 0.3, midi(tone), 0.25, Wave::Square, {0.003, 0.15, 0.5, 0.2}, 5000, 0.1);
    b.level(Lufs::stuntLanded, kCeiling);
    return b.toClip("stuntLanded");
}

eng::AudioClipRef SoundEffects::coin() {
    // Two quick bell tones a fourth apart (B5, E6): the classic coin.
    SoundBuffer b(Seconds::coin, false);
    const Env bell{0.001, 0.08, 0.2, 0.05};
    b.note(0, 0.03, midi(83), 0.3, Wave::Square, bell, 6000);
    b.note(0.035, 0.08, midi(88), 0.3, Wave::Square, bell, 6000);
    b.level(Lufs::coin, kCeiling);
    return b.toClip("coin");
}

eng::AudioClipRef SoundEffects::booster() {
    // A roaring push: a low rasp sliding up under a hiss that opens.
    SoundBuffer b(Seconds::booster, false);
    b.glide(0, 0.7, 160, 480, 0.3, Wave::Saw, {0.03, 0.3, 0.6, 0.15});
    b.noise(0, 0.85, 0.5, 0.35, 3500);
    b.noise(0, 0.6, 0.25, 0.2, 6000, true);
    b.highPass(120);
    b.saturate(2);
    b.level(Lufs::booster, kCeiling);
    return b.toClip("booster");
}

eng::AudioClipRef SoundEffects::respawn() {
    // A rising sparkle: C6 E6 G6 C7 in quick triangles with a shimmer of noise.
    SoundBuffer b(Seconds::respawn, false);
    const int run[]{84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) b.note(i * 0.07, 0.1, midi(run[i]), 0.3, Wave::Triangle, {0.003, 0.1, 0.4, 0.25});
    b.noise(0, 0.5, 0.06, 0.2, 9000, true);
    b.level(Lufs::respawn, kCeiling);
    return b.toClip("respawn");
}

eng::AudioClipRef SoundEffects::landing() {
    // A thump of the suspension bottoming out with a scatter of gravel on top, so small speakers hear it.
    SoundBuffer b(Seconds::landing, false);
    b.glide(0, 0.12, 130, 55, 0.6, Wave::Sine, {0.002, 0.12, 0.0, 0.05});
    b.noise(0, 0.3, 0.35, 0.06, 2500);
    b.noise(0.01, 0.2, 0.15, 0.04, 6000, true);
    b.saturate(1.5);
    b.level(Lufs::landing, kCeiling);
    return b.toClip("landing");
}

eng::AudioClipRef SoundEffects::coinTick() {
    // A high bell (B6) with its octave, struck and gone at once.
    SoundBuffer b(Seconds::coinTick, false);
    b.note(0, 0.03, midi(95), 0.4, Wave::Sine, {0.001, 0.05, 0.0, 0.03});
    b.note(0, 0.03, midi(107), 0.15, Wave::Sine, {0.001, 0.03, 0.0, 0.02});
    b.level(Lufs::coinTick, kCeiling);
    return b.toClip("coinTick");
}

eng::AudioClipRef SoundEffects::denied() {
    // Two short low square notes stepping down (A2, F2), softened by a low-pass.
    SoundBuffer b(Seconds::denied, false);
    const Env buzz{0.004, 0.02, 0.8, 0.03};
    b.note(0, 0.11, midi(45), 0.35, Wave::Square, buzz, 900);
    b.note(0.15, 0.12, midi(41), 0.35, Wave::Square, buzz, 900);
    b.level(Lufs::denied, kCeiling);
    return b.toClip("denied");
}

}  // namespace game
