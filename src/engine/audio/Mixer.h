#pragma once
// The game's mixer: voices of mono clips summed into stereo at the output rate, every back end's one
// mixing path. A voice is panned between the channels (centred, it is in full on both) and belongs to a
// group whose volume scales it (music, effects, engines: the settings and the ducks set those).
// Each voice reads its clip with linear interpolation at (clip rate / output rate) x pitch, so a clip
// plays at its own speed on any device and a looped clip wraps from its last sample to its first
// (no seam, whatever the rates). Gain and pitch changes glide over a few milliseconds (no zipper
// noise); a stop fades the voice out instead of cutting it mid-waveform. The sum goes through the
// master volume and a look-ahead peak limiter (both channels linked) that keeps every sample at or
// under `kCeiling` (-2 dBFS, so that the peaks between samples stay under -1 dB too): its gain moves
// smoothly over `kLookAhead` frames before a peak, so it never clips a waveform. The output is delayed
// by those frames.
// Not thread-safe: a back end that mixes on an audio thread guards it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class Mixer {
public:
    /// The limiter's ceiling: -2 dBFS (bright, dense sums overshoot it between samples by up to 1 dB).
    static constexpr float kCeiling = 0.794f;
    /// How far the limiter looks ahead (and how long the output is delayed), frames: 1.5 ms at 44.1 kHz.
    static constexpr int kLookAhead = 66;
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
    /// -1..1 (see VoiceStart::pan); glides as the gain does.
    void setPan(VoiceId id, float pan);
    void setMasterVolume(float volume);
    /// 0..1 on every voice of `group`, reached over `seconds` (at least the usual glide).
    void setGroupVolume(AudioGroup group, float volume, double seconds = kGlide);
    float groupVolume(AudioGroup group) const { return float(groups_[size_t(group)].target); }
    /// Sounding and not stopped (a one-shot until its last sample, a loop until stopped).
    bool isPlaying(VoiceId id) const;
    size_t voiceCount() const { return voices_.size(); }

    /// Mixes the next `frames` frames into `out` (overwritten): left and right interleaved, 2 x `frames`
    /// floats.
    void render(float* out, int frames);
    /// Moves on by `frames` as `render` would, without computing samples (a silent back end); the
    /// limiter's look-ahead is emptied (what follows starts after `kLookAhead` frames of silence).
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
        AudioGroup group = AudioGroup::Effects;
        double pos = 0;
        double ratio = 1;  // clip samples per output frame at pitch 1
        Glide gain, pitch, pan;
    };
    /// Limits the summed frames in `out` in place (delayed by the look-ahead).
    void limit(float* out, int frames);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    int64_t glideFrames() const;
    static float sampleAt(const Voice& v, const std::vector<float>& samples, double pos);

    int rate_;
    std::vector<Voice> voices_;
    Glide master_;
    std::array<Glide, kAudioGroups> groups_;
    std::vector<float> groupRamp_;  // this block's gain of each group, frame by frame
    // The limiter: the frames waiting in the look-ahead, the gain each of them needs, the released
    // gain of the last `kLookAhead` + 1 frames and their sum (the smoothed gain is their mean).
    std::array<float, 2 * (kLookAhead + 1)> delay_{};
    std::array<float, kLookAhead + 1> need_{}, held_{};
    double heldSum_ = kLookAhead + 1;
    size_t at_ = 0;
    float released_ = 1;
    float release_;
    float peakIn_ = 0;
    bool limited_ = false;
};

}  // namespace eng
