#pragma once
// The back end for headless runs and tests: no device. It records every play (player, clip, volume,
// game time) and runs the game's mixer on the engine's unscaled clock, so it knows which voices sound
// now; while capturing it renders what a device would have played (stereo, `kRate`).
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace eng {

class Time;

class NullAudioBackend : public AudioBackend {
public:
    static constexpr int kRate = 44100;

    struct PlayRecord {
        std::string player;
        std::string clip;
        /// The voice's gain at the start (0 when its source was muted), before the master volume.
        float volume = 0;
        bool loop = false;
        float pan = 0;
        double gameTime = 0;
        double realTime = 0;
        VoiceId voice = 0;
    };
    struct VoiceState {
        VoiceId id = 0;
        std::string player;
        std::string clip;
        float gain = 0;
        bool loop = false;
        float pitch = 1;
        float pan = 0;
        AudioGroup group = AudioGroup::Effects;
    };

    explicit NullAudioBackend(const Time& time) : time_(time), mixer_(kRate) {}

    const char* name() const override { return "null"; }
    VoiceId play(const VoiceStart& start) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setPan(VoiceId voice, float pan) override;
    void setGroupVolume(AudioGroup group, float volume, double seconds) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    void setPaused(bool paused) override;
    bool paused() const override { return paused_; }
    void update() override;

    float masterVolume() const { return master_; }
    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    /// Voices sounding now, in start order.
    std::vector<VoiceState> sounding() const;
    /// Whether a listener would hear `player` now: a voice of it sounds with gain x master > 0.
    bool audible(const std::string& player) const;

    /// From now on the mix is rendered into `captured()` (cleared here) as the clock moves on.
    void startCapture() override;
    void stopCapture() override;
    /// The output since `startCapture`, up to the current unscaled time.
    const AudioCapture& captured() const;
    AudioCapture capture() const override { return captured(); }
    /// The volume given to `group` last (its target).
    float groupVolume(AudioGroup group) const { return mixer_.groupVolume(group); }
    /// The mixer (its meters tell whether the limiter had to act).
    const Mixer& mixer() const { return mixer_; }

private:
    /// Mixes (or skips) up to the clock's unscaled time.
    void catchUp() const;

    const Time& time_;
    mutable Mixer mixer_;
    mutable int64_t mixed_ = -1;
    mutable double caughtUpAt_ = 0;  // the unscaled clock of the last catch-up
    mutable AudioCapture capture_;
    mutable std::vector<float> block_;  // interleaved frames of one catch-up
    bool capturing_ = false;
    bool paused_ = false;
    std::vector<PlayRecord> plays_;
    mutable std::vector<VoiceState> voices_;
    float master_ = 1;
    VoiceId next_ = 1;
};

}  // namespace eng
