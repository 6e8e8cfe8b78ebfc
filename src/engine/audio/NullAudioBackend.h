#pragma once
// The back end for headless runs and tests: no device; it records every play (player, clip, volume,
// game time) and keeps track of which voices would be sounding, on the engine's unscaled clock.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class Time;

class NullAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string player;
        std::string clip;
        /// The voice's gain at the start (0 when its source was muted), before the master volume.
        float volume = 0;
        bool loop = false;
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
    };

    explicit NullAudioBackend(const Time& time) : time_(time) {}

    const char* name() const override { return "null"; }
    VoiceId play(const VoiceStart& start) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override { master_ = volume; }
    void update() override;

    float masterVolume() const { return master_; }
    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    /// Voices sounding now, in start order.
    std::vector<VoiceState> sounding() const;
    /// Whether a listener would hear `player` now: a voice of it sounds with gain x master > 0.
    bool audible(const std::string& player) const;

private:
    struct Voice {
        VoiceState state;
        double startReal = 0;
        double length = 0;
        bool stopped = false;
    };
    const Voice* find(VoiceId id) const;
    bool sounding(const Voice& v) const;

    const Time& time_;
    std::vector<PlayRecord> plays_;
    std::vector<Voice> voices_;
    float master_ = 1;
    VoiceId next_ = 1;
};

}  // namespace eng
