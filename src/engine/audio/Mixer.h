#pragma once
// The game's mixer: voices of mono clips summed at the output rate, every back end's one mixing path.
// Each voice reads its clip with linear interpolation at (clip rate / output rate) x pitch, so a clip
// plays at its own speed on any device and a looped clip wraps from its last sample to its first
// (no seam, whatever the rates). Gain and pitch changes glide over a few milliseconds (no zipper
// noise); a stop fades the voice out instead of cutting it mid-waveform. The sum goes through the
// master volume and a peak limiter that keeps the output at or under `kCeiling` (-1 dBFS): the levels
// of the clips are set so that it never has to act, it is the last safety.
// Not thread-safe: a back end that mixes on an audio thread guards it.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class Mixer {
public:
    /// The limiter's ceiling: -1 dBFS.
    static constexpr float kCeiling = 0.891f;
    /// How long a stop takes to fade out, seconds.
    static constexpr double kStopFade = 0.03;
    /// How long gain, pitch and master changes take, seconds.
    static constexpr double kGlide = 0.01;

    explicit Mixer(int rate);

    int rate() const { return rate_; }
    /// Starts a voice (ids from `id`, chosen by the caller). Nothing for an empty clip.
    void play(VoiceId id, const VoiceStart& start);
    /// Fades a voice out over `fadeSeconds`; it counts as stopped at once.
    void stop(VoiceId id, double fadeSeconds = kStopFade);
    void setGain(VoiceId id, float gain);
    /// Playback speed: 1 is the clip's own pitch (clamped to 0.1..4).
    void setPitch(VoiceId id, float pitch);
    void setMasterVolume(float volume);
    /// Sounding and not stopped (a one-shot until its last sample, a loop until stopped).
    bool isPlaying(VoiceId id) const;
    size_t voiceCount() const { return voices_.size(); }

    /// Mixes the next `frames` frames of mono output into `out` (overwritten).
    void render(float* out, int frames);
    /// Moves on by `frames` as `render` would, without computing samples (a silent back end).
    void skip(int64_t frames);

    /// The largest magnitude of the sum before the limiter, and whether the limiter has cut since the
    /// last `resetMeters`.
    float peakBeforeLimiter() const { return peakIn_; }
    bool limited() const { return limited_; }
    void resetMeters() { peakIn_ = 0, limited_ = false; }

private:
    /// A value that moves to its target in equal steps over a number of frames.
    struct Glide {
        double value = 0, target = 0, delta = 0;
        int64_t left = 0;
        void set(double to, int64_t frames);
        double next();
        /// Moves on `n` frames; returns the sum of the values it passed (for positions).
        double advance(int64_t n);
    };
    struct Voice {
        VoiceId id = 0;
        AudioClipRef clip;
        bool loop = false;
        bool stopping = false;
        bool done = false;
        double pos = 0;
        double ratio = 1;  // clip samples per output frame at pitch 1
        Glide gain, pitch;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    int64_t glideFrames() const;
    static float sampleAt(const Voice& v, const std::vector<float>& samples, double pos);

    int rate_;
    std::vector<Voice> voices_;
    Glide master_;
    float limiterGain_ = 1;
    float release_;
    float peakIn_ = 0;
    bool limited_ = false;
};

}  // namespace eng
