#pragma once
// The sound-device back end on SDL_mixer. Voices are mixer channels (grown when all are busy); clips are
// converted to the device format once and kept while the clip lives. Finished voices are found by
// polling Mix_Playing on the main thread (Mix_ChannelFinished would call us on the audio thread).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class SdlMixerBackend : public AudioBackend {
public:
    /// Opens the default device (SDL_AUDIODRIVER picks the driver; "dummy" opens a silent one).
    /// nullptr with `error` set when no device opens.
    static std::unique_ptr<SdlMixerBackend> open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return "SDL_mixer"; }
    VoiceId play(const VoiceStart& start) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    void update() override;

    int deviceRate() const { return rate_; }
    int channelCount() const { return int(channels_.size()); }

private:
    SdlMixerBackend() = default;
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<unsigned char> pcm;  // owned here: Mix_QuickLoad_RAW does not copy
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        AudioClipRef clip;  // keeps the converted chunk alive while the channel plays it
    };
    Mix_Chunk* chunkFor(const AudioClipRef& clip);
    int freeChannel();
    int channelOf(VoiceId voice) const;

    int rate_ = 0;
    unsigned short format_ = 0;
    int outChannels_ = 0;
    std::unordered_map<uint64_t, Converted> converted_;
    std::vector<Channel> channels_;
    VoiceId next_ = 1;
};

}  // namespace eng
