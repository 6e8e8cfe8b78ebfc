#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {
constexpr int kInitialChannels = 16;
int toMixVolume(float v) { return std::clamp(int(v * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

// The sound libraries below SDL print their own lines on stderr while they probe for a device (eight
// from ALSA on a machine without a sound card); the game reports the outcome itself, in one line, from
// SDL's error text. Stderr is quiet only for the probe.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend());
    Mix_QuerySpec(&b->rate_, &b->format_, &b->outChannels_);
    b->channels_.resize(size_t(Mix_AllocateChannels(kInitialChannels)));
    return b;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    channels_.clear();
    for (auto& [id, c] : converted_) Mix_FreeChunk(c.chunk);
    converted_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::chunkFor(const AudioClipRef& clip) {
    auto it = converted_.find(clip->id());
    if (it != converted_.end()) return it->second.chunk;
    const auto& src = clip->samples();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate(), format_, Uint8(outChannels_), rate_) < 0)
        return nullptr;
    Converted c;
    c.clip = clip;
    size_t bytes = src.size() * sizeof(float);
    c.pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(c.pcm.data(), src.data(), bytes);
    cvt.buf = c.pcm.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    c.pcm.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    converted_.emplace(clip->id(), std::move(c));
    return chunk;
}

int SdlMixerBackend::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(int(i))) return int(i);
    size_t old = channels_.size();
    channels_.resize(size_t(Mix_AllocateChannels(int(old * 2))));
    return channels_.size() > old ? int(old) : -1;
}

int SdlMixerBackend::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice) return int(i);
    return -1;
}

VoiceId SdlMixerBackend::play(const VoiceStart& s) {
    if (!s.clip || s.clip->samples().empty()) return 0;
    Mix_Chunk* chunk = chunkFor(s.clip);
    int ch = chunk ? freeChannel() : -1;
    if (ch < 0) return 0;
    Mix_Volume(ch, toMixVolume(s.gain));
    if (Mix_PlayChannel(ch, chunk, s.loop ? -1 : 0) < 0) return 0;
    channels_[size_t(ch)] = {next_++, s.clip};
    return channels_[size_t(ch)].voice;
}

void SdlMixerBackend::stop(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[size_t(ch)] = {};
}

void SdlMixerBackend::setGain(VoiceId voice, float gain) {
    int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, toMixVolume(gain));
}

bool SdlMixerBackend::isPlaying(VoiceId voice) const {
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlMixerBackend::setMasterVolume(float volume) { Mix_MasterVolume(toMixVolume(volume)); }

void SdlMixerBackend::update() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice && !Mix_Playing(int(i))) channels_[i] = {};
    // A clip nobody holds any more cannot be playing (channels hold theirs): free its converted copy.
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
