#include "engine/audio/AudioMeasure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace eng {

namespace {

// A second-order filter whose coefficients are already divided by a0. z1 and z2 carry the history
// from sample to sample, so each signal needs a fresh instance.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        // z1 takes the old z2, so it has to be updated before z2 is overwritten.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages of BS.1770 for any sample rate (the published 48 kHz coefficients come
// out of these analogue prototypes through the bilinear transform).
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    // These coefficients give a gain of 1 at 0 Hz and of vh (about 1.58, or 4 dB) at half the
    // sample rate.
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad lowCut(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator 1, -2, 1 sums to 0, so a constant input dies away to nothing. Unlike the
    // shelf's, it is not divided by a0.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// A mean square of 0.1 gives -10.691. Zero has no logarithm and reads as -200.
double lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -200.0; }

// Mean squares of 400 ms blocks every `hop` samples over the weighted signal.
std::vector<double> blocks(const std::vector<double>& w, int rate, int hop, bool loop) {
    const size_t len = size_t(0.4 * rate);
    std::vector<double> out;
    if (w.empty()) return out;
    const size_t n = w.size();
    // Without a loop the last start is the last one with a whole block left: 48000 samples at 48
    // kHz with a hop of 4800 give starts 0 to 28800, 7 blocks. A loop takes starts all the way
    // round, 10 blocks here.
    const size_t last = loop ? n : (n > len ? n - len : 0);
    for (size_t start = 0; start <= last; start += size_t(hop)) {
        double sum = 0;
        for (size_t i = 0; i < len; ++i) {
            size_t k = start + i;
            if (k >= n) {
                if (!loop) break;
                // A modulo, not one subtraction: a loop shorter than 400 ms is passed several
                // times within a block.
                k %= n;
            }
            sum += w[k] * w[k];
        }
        out.push_back(sum / double(len));
        if (loop && start + size_t(hop) >= n) break;
    }
    return out;
}

// The gated loudness of 400 ms blocks' mean squares: an absolute gate at -70 LUFS, then a relative
// one 10 LU under what passed it.
double gated(const std::vector<double>& bs) {
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double m : bs)
            if (lufs(m) > gate) sum += m, ++n;
        return n ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0) return -200.0;
    return lufs(gatedMean(lufs(absolute) - 10.0));
}

// Transforms in place by radix-2 steps; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the elements in bit-reversed order, with j as the reversal of i: for n = 8, i = 1 gives
    // j = 4. Swapping only when i < j keeps the second visit to a pair from undoing the first.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * std::numbers::pi / double(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t j = 0; j < len / 2; ++j) {
                auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

}  // namespace

float AudioMeasure::peak(const std::vector<float>& s) {
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    return m;
}

double AudioMeasure::dB(double level) { return level > 0 ? 20.0 * std::log10(level) : -200.0; }

std::vector<double> AudioMeasure::kWeighted(const std::vector<float>& s, int rate, bool loop) {
    // The same two filters serve both passes, so the state left by the first carries into the kept
    // one.
    Biquad a = shelf(rate), b = lowCut(rate);
    std::vector<double> out(s.size());
    // A loop is filtered twice round so that the filters have settled when the kept pass starts.
    if (loop)
        for (float x : s) b.run(a.run(x));
    for (size_t i = 0; i < s.size(); ++i) out[i] = b.run(a.run(s[i]));
    return out;
}

double AudioMeasure::momentaryMax(const std::vector<float>& s, int rate) {
    auto w = kWeighted(s, rate);
    const size_t len = size_t(0.4 * rate);
    // Padding comes after filtering, so the filters' ringing past the clip's end is not counted.
    // It also gives a short clip exactly one block: 100 ms of sound is averaged over 400 ms.
    if (w.size() < len) w.resize(len, 0.0);
    double best = 0;
    for (double m : blocks(w, rate, rate / 10, false)) best = std::max(best, m);
    return lufs(best);
}

double AudioMeasure::integrated(const std::vector<float>& s, int rate, bool loop) {
    auto w = kWeighted(s, rate, loop);
    const size_t len = size_t(0.4 * rate);
    if (w.size() < len && !loop) w.resize(len, 0.0);
    return gated(blocks(w, rate, rate / 10, loop));
}

double AudioMeasure::energyShareBelow(const std::vector<float>& s, int rate, double hz) {
    if (s.empty()) return 0;
    // The length is rounded up to a power of two for fft, and the tail stays zero: 1000 samples
    // become 1024.
    size_t n = 1;
    while (n < s.size()) n <<= 1;
    std::vector<std::complex<double>> a(n);
    double mean = 0;
    for (float x : s) mean += x;
    mean /= double(s.size());
    // The mean goes before the zero tail matters; otherwise a constant offset would end in a step
    // there and leak into the low bins.
    for (size_t i = 0; i < s.size(); ++i) a[i] = s[i] - mean;
    fft(a);
    double low = 0, all = 0;
    // Real input mirrors its spectrum above n / 2, so the lower half is enough. Bin 0, the
    // constant part, is left out.
    for (size_t k = 1; k <= n / 2; ++k) {
        double e = std::norm(a[k]);
        all += e;
        // Bin k lies at k * rate / n Hz: at 48 kHz with n = 1024, bin 4 is 187.5 Hz and counts as
        // below 200, bin 5 does not.
        if (double(k) * rate / double(n) < hz) low += e;
    }
    return all > 0 ? low / all : 0;
}

double AudioMeasure::integratedStereo(const std::vector<float>& left, const std::vector<float>& right, int rate) {
    const auto l = kWeighted(left, rate), r = kWeighted(right, rate);
    std::vector<double> sum(std::min(l.size(), r.size()));
    // The mean square of a block of the sum of the channels' squares is the sum of their mean squares.
    for (size_t i = 0; i < sum.size(); ++i) sum[i] = std::sqrt(l[i] * l[i] + r[i] * r[i]);
    if (sum.size() < size_t(0.4 * rate)) sum.resize(size_t(0.4 * rate), 0.0);
    return gated(blocks(sum, rate, rate / 10, false));
}

std::vector<double> AudioMeasure::stretches(const std::vector<float>& left, const std::vector<float>& right, int rate,
                                            double seconds) {
    const auto l = kWeighted(left, rate), r = kWeighted(right, rate);
    const size_t n = std::min(l.size(), r.size());
    const size_t len = std::max<size_t>(1, size_t(seconds * rate));
    std::vector<double> out;
    for (size_t start = 0; start < n; start += len) {
        const size_t end = std::min(n, start + len);
        double total = 0;
        for (size_t i = start; i < end; ++i) total += l[i] * l[i] + r[i] * r[i];
        out.push_back(lufs(total / double(end - start)));
    }
    return out;
}

float AudioMeasure::truePeak(const std::vector<float>& s) {
    // Three points between each pair of samples, by a 32-tap windowed sinc (16 samples either side).
    constexpr int kTaps = 16, kPhases = 4;
    static const auto taps = [] {
        std::array<std::array<double, 2 * kTaps>, kPhases> t{};
        for (int p = 1; p < kPhases; ++p)
            for (int k = 0; k < 2 * kTaps; ++k) {
                const double x = double(k - kTaps + 1) - double(p) / kPhases;
                const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kTaps);
                t[size_t(p)][size_t(k)] = std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * w;
            }
        return t;
    }();
    float best = peak(s);
    const int64_t n = int64_t(s.size());
    for (int64_t i = 0; i + 1 < n; ++i)
        for (int p = 1; p < kPhases; ++p) {
            double y = 0;
            for (int k = 0; k < 2 * kTaps; ++k) {
                const int64_t j = i + k - kTaps + 1;
                if (j >= 0 && j < n) y += taps[size_t(p)][size_t(k)] * s[size_t(j)];
            }
            best = std::max(best, float(std::abs(y)));
        }
    return best;
}

float AudioMeasure::largestStep(const std::vector<float>& s, bool loop) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    if (loop && s.size() > 1) m = std::max(m, std::abs(s.front() - s.back()));
    return m;
}

AudioMeasure::Sweep AudioMeasure::sweep(const std::vector<float>& music, const std::vector<float>& effect, int rate,
                                        double grid) {
    Sweep out;
    if (music.empty() || effect.empty()) return out;
    // At least one sample, or a tiny grid would never move the start on.
    const size_t step = std::max<size_t>(1, size_t(std::lround(grid * rate)));
    const size_t n = music.size(), len = effect.size();
    // The music unrolled past its end, so every mix reads one straight stretch; and the peaks of both
    // in blocks of one grid step. A start whose block bound (the sum of the block peaks) cannot beat
    // the worst sum so far and cannot reach full scale is not summed sample by sample.
    std::vector<float> unrolled(n + len);
    // The modulo also covers an effect longer than the music, which then hears it several times.
    for (size_t i = 0; i < unrolled.size(); ++i) unrolled[i] = music[i % n];
    auto blockPeaks = [&](const std::vector<float>& s) {
        std::vector<float> b((s.size() + step - 1) / step, 0.0f);
        for (size_t i = 0; i < s.size(); ++i) b[i / step] = std::max(b[i / step], std::abs(s[i]));
        return b;
    };
    const auto mb = blockPeaks(unrolled), eb = blockPeaks(effect);
    size_t positions = 0, clipped = 0;
    for (size_t p = 0; p < n; p += step, ++positions) {
        float bound = 0;
        // p is a multiple of step, so effect block k lies exactly over music block p / step + k.
        // Peaks of 0.5 and 0.3 there bound the sum at 0.8.
        for (size_t k = 0; k < eb.size(); ++k) bound = std::max(bound, mb[p / step + k] + eb[k]);
        // Skipping still runs ++positions, so the skipped starts count in the share below.
        if (bound <= out.worst && bound < 1.0f) continue;
        float worst = 0;
        const float* m = unrolled.data() + p;
        for (size_t i = 0; i < len; ++i) worst = std::max(worst, std::abs(m[i] + effect[i]));
        out.worst = std::max(out.worst, worst);
        clipped += worst >= 1.0f;
    }
    out.clipped = double(clipped) / double(positions);
    return out;
}

float AudioMeasure::pairPeak(const std::vector<float>& a, const std::vector<float>& b, int rate, double grid) {
    const size_t step = std::max<size_t>(1, size_t(std::lround(grid * rate)));
    // Where the two do not overlap the louder clip's own peak is the most; where they do, an offset
    // whose block bound (block peaks summed) cannot beat the worst so far is not summed sample by sample.
    float worst = std::max(peak(a), peak(b));
    auto blockPeaks = [&](const std::vector<float>& s) {
        std::vector<float> out((s.size() + step - 1) / step, 0.0f);
        for (size_t i = 0; i < s.size(); ++i) out[i / step] = std::max(out[i / step], std::abs(s[i]));
        return out;
    };
    for (int order = 0; order < 2; ++order) {
        const auto& first = order ? b : a;
        const auto& second = order ? a : b;
        const auto fb = blockPeaks(first), sb = blockPeaks(second);
        for (size_t d = 0; d < first.size(); d += step) {
            float bound = 0;
            for (size_t j = 0; j < sb.size() && d / step + j < fb.size(); ++j)
                bound = std::max(bound, fb[d / step + j] + sb[j]);
            if (bound <= worst) continue;
            const size_t overlap = std::min(first.size() - d, second.size());
            for (size_t i = 0; i < overlap; ++i) worst = std::max(worst, std::abs(first[d + i] + second[i]));
        }
    }
    return worst;
}

}  // namespace eng
