#pragma once
// The sound-device back end: SDL_mixer opens the device and calls the game's mixer (Mixer) from its
// audio thread through its music hook; the mixer resamples every clip to the device's rate itself
// (loop-aware, with pitch), pans, fades stops, applies the group and master volumes and limits the sum.
// Calls from the main thread and the audio thread's mixing take turns on a lock. A capture keeps what
// the device is handed (on the silent "dummy" driver the mixer then renders instead of skipping).
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace eng {

class SdlMixerBackend : public AudioBackend {
public:
    /// Opens the default device (SDL_AUDIODRIVER picks the driver; "dummy" opens a silent one) asking
    /// for `rate` Hz; the device may choose another rate. nullptr with `error` set when none opens.
    static std::unique_ptr<SdlMixerBackend> open(std::string& error, int rate = 44100);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return "SDL_mixer"; }
    VoiceId play(const VoiceStart& start) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setPan(VoiceId voice, float pan) override;
    void setGroupVolume(AudioGroup group, float volume, double seconds) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    void setPaused(bool paused) override;
    bool paused() const override;
    void startCapture() override;
    void stopCapture() override;
    AudioCapture capture() const override;

    int deviceRate() const { return rate_; }
    /// True on SDL's "dummy" driver: nothing is heard, so the voices only move on (as on the null back
    /// end) and no clip made on demand is ever synthesised.
    bool silent() const { return silent_; }

private:
    SdlMixerBackend(int rate, unsigned short format, int channels, bool silent);
    static void mixCallback(void* self, unsigned char* stream, int bytes);
    void mix(unsigned char* stream, int bytes);

    int rate_;
    unsigned short format_;
    int outChannels_;
    bool silent_;
    mutable std::mutex lock_;
    Mixer mixer_;
    std::vector<float> stereo_;
    bool capturing_ = false;
    AudioCapture capture_;
    VoiceId next_ = 1;
    bool paused_ = false;  // under lock_: the audio thread reads it
};

}  // namespace eng
