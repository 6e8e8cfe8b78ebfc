#pragma once
// Measurements of rendered sound, for setting levels by ear-like figures instead of peaks, and for the
// tests and the sound report: sample and true peak, loudness (ITU-R BS.1770 K-weighting, in LUFS of one
// channel, or of both channels of a stereo signal as a listener hears them: their powers summed), the
// share of energy below a frequency, and the largest sample-to-sample step.
#include <vector>

namespace eng {

class AudioMeasure {
public:
    /// The largest magnitude.
    static float peak(const std::vector<float>& s);
    /// 20 log10 of a linear level; -inf dB reads as -200.
    static double dB(double level);
    /// The loudest 400 ms window (hops of 100 ms; a clip shorter than 400 ms counts as padded with
    /// silence), in LUFS. -200 for silence.
    static double momentaryMax(const std::vector<float>& s, int rate);
    /// Gated loudness of the whole signal (absolute gate -70 LUFS, relative gate -10 LU), in LUFS.
    /// With `loop` the blocks wrap round the end, as a looped clip is heard.
    static double integrated(const std::vector<float>& s, int rate, bool loop = false);
    /// Gated loudness of a stereo signal (both channels summed by power, as BS.1770 does), in LUFS.
    static double integratedStereo(const std::vector<float>& left, const std::vector<float>& right, int rate);
    /// The loudness of each `seconds`-long stretch of a stereo signal, one after another (ungated), LUFS.
    static std::vector<double> stretches(const std::vector<float>& left, const std::vector<float>& right, int rate,
                                         double seconds);
    /// The largest magnitude between the samples too (4x oversampled, as BS.1770 measures true peak).
    static float truePeak(const std::vector<float>& s);
    /// The share (0..1) of the signal's energy (DC left out) at frequencies below `hz`.
    static double energyShareBelow(const std::vector<float>& s, int rate, double hz);
    /// The largest |s[i+1] - s[i]|; with `loop` the step from the last sample to the first counts too.
    static float largestStep(const std::vector<float>& s, bool loop = false);
    struct Sweep {
        /// The largest magnitude of any of the sums.
        float worst = 0;
        /// The share of start positions whose sum reaches full scale (1.0).
        double clipped = 0;
    };
    /// `effect` started over the looped `music` at every `grid` seconds of the loop, summed: the
    /// loudest sample of each mix.
    static Sweep sweep(const std::vector<float>& music, const std::vector<float>& effect, int rate, double grid);
    /// The largest magnitude of `a` + `b` with `b` started at every `grid` seconds from `a`'s start
    /// until its end (either may be the later: both orders are tried).
    static float pairPeak(const std::vector<float>& a, const std::vector<float>& b, int rate, double grid);
    /// The signal after the K-weighting filters (a shelf for the head and a low cut).
    static std::vector<double> kWeighted(const std::vector<float>& s, int rate, bool loop = false);
};

}  // namespace eng
