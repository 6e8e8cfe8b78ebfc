/*
 * Synthesises sounds by adding voices sample by sample into one mono buffer, then reshaping the
 * whole. Each voice turns its start time into a frame index and writes through add, which alone
 * decides whether a sample outside the buffer wraps or is dropped. The drums are built from glide,
 * note and noise. The whole-buffer steps work on what is already there, so they follow the voices,
 * with level last because filtering and saturating change the loudness it sets.
 */
#include "audio/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioMeasure.h"

namespace game {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

SoundBuffer::SoundBuffer(double seconds, bool wrap) : data_(framesFor(seconds), 0.0f), wrap_(wrap) {}

// At least one frame, so the modulo in add never divides by zero.
size_t SoundBuffer::framesFor(double seconds) { return size_t(std::max(1.0, std::round(seconds * kRate))); }

double SoundBuffer::midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void SoundBuffer::add(int64_t i, float v) {
    int64_t n = int64_t(data_.size());
    // C++'s % keeps the sign of the dividend, hence the second step: with n = 100, -3 becomes 97
    // and 205 becomes 5.
    if (wrap_)
        i = ((i % n) + n) % n;
    else if (i < 0 || i >= n)
        return;
    data_[size_t(i)] += v;
}

// The release fades from the level reached at `length`, so a note cut off during its attack or
// decay ends without a jump. The snare's tone stops at 0.05 s, inside its decay, at 1 - 0.049 /
// 0.08, about 0.39, and fades from there. A zero attack, decay or release skips its division.
double SoundBuffer::envelopeAt(const Envelope& e, double t, double length) {
    auto held = [&](double x) {
        if (x < e.attack) return x / e.attack;
        x -= e.attack;
        if (x < e.decay) return 1.0 - (1.0 - e.sustain) * (x / e.decay);
        return e.sustain;
    };
    if (t < length) return held(t);
    double r = t - length;
    if (r >= e.release) return 0.0;
    return held(length) * (1.0 - r / e.release);
}

// Phase counts cycles, not radians, and only its fraction matters, so callers can let it grow.
double SoundBuffer::wave(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Triangle: return 4 * std::abs(p - 0.5) - 1;
        case Wave::Square: return p < 0.5 ? 0.8 : -0.8;  // a square is louder than the rest at the same peak
        case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

double SoundBuffer::random() {
    // xorshift32: the same noise on every run, and the engine's generator stays untouched.
    seed_ ^= seed_ << 13;
    // The state must never be zero, which xorshift maps to itself; from a nonzero seed it stays
    // nonzero. It carries over between calls, so reordering noise voices changes their samples.
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return double(seed_) / 4294967295.0 * 2 - 1;
}

void SoundBuffer::note(double start, double length, double freq, double amp, Wave w, Envelope env, double cutoff,
                       double vibrato) {
    int64_t first = int64_t(std::round(start * kRate));
    int64_t count = int64_t((length + env.release) * kRate);
    double phase = 0, lp = 0;
    // Without a cutoff alpha is 1 and the filter passes the wave unchanged.
    double alpha = cutoff > 0 ? 1 - std::exp(-kTwoPi * cutoff / kRate) : 1;
    // The vibrato's 5.5 Hz sine turns by a fixed rotation per sample (no sin call per sample); its
    // depth is a fraction of a semitone, so 2^x is its second-order series.
    const double rot = kTwoPi * 5.5 / kRate, cr = std::cos(rot), sr = std::sin(rot);
    const double depth = vibrato * std::numbers::ln2 / 12.0;
    double ls = 0, lc = 1;
    for (int64_t k = 0; k < count; ++k) {
        double t = double(k) / kRate;
        double f = freq;
        if (vibrato > 0) {
            double x = depth * ls;
            f *= 1 + x + x * x / 2;
            // The cosine's update below still needs the old sine, so the new one waits in ns.
            double ns = ls * cr + lc * sr;
            lc = lc * cr - ls * sr;
            ls = ns;
        }
        // Summing the phase, rather than computing f * t, keeps the wave continuous while the
        // vibrato moves f.
        phase += f / kRate;
        double s = wave(w, phase);
        lp += alpha * (s - lp);
        add(first + k, float(lp * amp * envelopeAt(env, t, length)));
    }
}

void SoundBuffer::glide(double start, double length, double f0, double f1, double amp, Wave w, Envelope env) {
    int64_t first = int64_t(std::round(start * kRate));
    int64_t count = int64_t((length + env.release) * kRate);
    double phase = 0;
    for (int64_t k = 0; k < count; ++k) {
        double t = double(k) / kRate;
        // Equal times give equal pitch ratios: halfway from 150 to 45 Hz it is at about 82 Hz. The
        // clamp holds f1 through the release. Both frequencies must be above zero.
        double f = f0 * std::pow(f1 / f0, std::min(1.0, t / length));
        phase += f / kRate;
        add(first + k, float(wave(w, phase) * amp * envelopeAt(env, t, length)));
    }
}

void SoundBuffer::noise(double start, double length, double amp, double decay, double cutoff, bool highpass) {
    int64_t first = int64_t(std::round(start * kRate));
    int64_t count = int64_t(length * kRate);
    double alpha = cutoff > 0 ? 1 - std::exp(-kTwoPi * cutoff / kRate) : 1;
    double lp = 0, level = 1;
    // Multiplying by this each sample replaces an exp call; after `decay` seconds the level is
    // 1/e.
    const double fall = std::exp(-1.0 / (decay * kRate));
    for (int64_t k = 0; k < count; ++k) {
        double t = double(k) / kRate;
        double n = random();
        lp += alpha * (n - lp);
        // The high-pass is what the low-pass leaves behind, so it needs a cutoff above zero: with
        // alpha 1 the difference is silence.
        double s = highpass ? n - lp : lp;
        // A 1 ms ramp from zero avoids a click at the start.
        double fadeIn = std::min(1.0, t / 0.001);
        add(first + k, float(s * amp * fadeIn * level));
        level *= fall;
    }
}

void SoundBuffer::ring(double start, double freq, double amp, double decay) {
    int64_t first = int64_t(std::round(start * kRate));
    int64_t count = int64_t(5 * decay * kRate);
    const double fall = std::exp(-1.0 / (decay * kRate));
    double level = amp;
    for (int64_t k = 0; k < count; ++k) {
        // The last fifth tapers to nothing, so the ring ends on zero.
        const double taper = std::min(1.0, double(count - k) / (0.2 * double(count)));
        add(first + k, float(level * taper * std::sin(kTwoPi * freq * double(k) / kRate)));
        level *= fall;
    }
}

void SoundBuffer::kick(double start, double amp) {
    // A sine that drops from 150 Hz to 45 Hz: the classic electronic bass drum.
    glide(start, 0.09, 150, 45, amp, Wave::Sine, {0.001, 0.25, 0.0, 0.01});
    noise(start, 0.01, amp * 0.3, 0.004, 3000);
}

void SoundBuffer::snare(double start, double amp) {
    note(start, 0.05, 185, amp * 0.5, Wave::Triangle, {0.001, 0.08, 0.0, 0.01});
    noise(start, 0.2, amp * 0.8, 0.05, 1500, true);
}

void SoundBuffer::hat(double start, double amp, bool open) {
    noise(start, open ? 0.25 : 0.05, amp, open ? 0.08 : 0.015, 7000, true);
}

void SoundBuffer::level(double lufs, double ceiling) {
    const double now =
        wrap_ ? eng::AudioMeasure::integrated(data_, kRate, true) : eng::AudioMeasure::momentaryMax(data_, kRate);
    // Nothing audible to scale; from -199 to -20 LUFS the gain would be near a billion.
    if (now <= -199) return;
    double k = std::pow(10.0, (lufs - now) / 20.0);
    const double peak = eng::AudioMeasure::peak(data_);
    // The ceiling wins over the loudness: a peak of 0.5 with k = 2 and a ceiling of 0.7 gets k =
    // 1.4 and ends quieter than `lufs`.
    if (peak * k > ceiling) k = ceiling / peak;
    for (float& s : data_) s = float(s * k);
}

void SoundBuffer::highPass(double hz) {
    if (data_.empty() || hz <= 0) return;
    // A Butterworth biquad (Q = 0.707) from the bilinear transform.
    const double k = std::tan(std::numbers::pi * hz / kRate), q = std::numbers::sqrt2 / 2;
    const double a0 = 1 + k / q + k * k;
    const double b0 = 1 / a0, b1 = -2 / a0, b2 = 1 / a0, a1 = 2 * (k * k - 1) / a0, a2 = (1 - k / q + k * k) / a0;
    // The filter's memory, shared by both passes below; z1 must be updated before z2, whose old
    // value it reads.
    double z1 = 0, z2 = 0;
    auto run = [&](double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    };
    // A loop runs through the filter once first, so that it is settled when the kept pass starts and
    // the end flows into the start.
    if (wrap_)
        for (float x : data_) run(x);
    for (float& x : data_) x = float(run(x));
}

void SoundBuffer::saturate(double drive) {
    const double peak = eng::AudioMeasure::peak(data_);
    if (peak <= 0 || drive <= 0) return;
    // `norm` puts the peak back where it was while quieter samples rise: with drive 2 and peak
    // 0.5, a sample of 0.25 becomes about 0.395.
    const double k = drive / peak, norm = peak / std::tanh(drive);
    for (float& s : data_) s = float(std::tanh(s * k) * norm);
}

eng::AudioClipRef SoundBuffer::toClip(std::string name) const { return eng::makeClip(std::move(name), kRate, data_); }

}  // namespace game
