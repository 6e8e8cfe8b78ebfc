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
// The sound libraries below SDL print their own lines on stderr while they probe for a device (eight
// from ALSA on a machine without a sound card); the game reports the outcome itself, in one line, from
// SDL's error text. Stderr is quiet only for the probe.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the old descriptor was saved, since otherwise the destructor could
        // not bring stderr back.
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

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& error, int rate) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int got = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&got, &format, &channels);
    if (format != AUDIO_S16SYS && format != AUDIO_F32SYS && format != AUDIO_S32SYS) {
        error = "the device's sample format is not one the mixer writes";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool silent = driver && std::strcmp(driver, "dummy") == 0;
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend(got, format, std::max(1, channels), silent));
    // Every voice goes through the game's mixer; SDL_mixer's own channels stay unused.
    Mix_HookMusic(&SdlMixerBackend::mixCallback, b.get());
    return b;
}

SdlMixerBackend::SdlMixerBackend(int rate, unsigned short format, int channels, bool silent)
    : rate_(rate), format_(format), outChannels_(channels), silent_(silent), mixer_(rate) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Unhooks first, while mixer_, mono_ and lock_ still exist, so that the audio thread does not
    // call into a dying object.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::mixCallback(void* self, unsigned char* stream, int bytes) {
    static_cast<SdlMixerBackend*>(self)->mix(stream, bytes);
}

void SdlMixerBackend::mix(unsigned char* stream, int bytes) {
    const int sampleBytes = SDL_AUDIO_BITSIZE(format_) / 8;
    const int frames = bytes / (sampleBytes * outChannels_);
    std::lock_guard<std::mutex> guard(lock_);
    if (paused_) {
        // The world stands still (a full-screen ad): the device hears silence and the voices wait.
        std::memset(stream, 0, size_t(bytes));
        if (capturing_) {
            capture_.left.insert(capture_.left.end(), size_t(frames), 0.0f);
            capture_.right.insert(capture_.right.end(), size_t(frames), 0.0f);
        }
        return;
    }
    if (silent_ && !capturing_) {
        std::memset(stream, 0, size_t(bytes));
        mixer_.skip(frames);
        return;
    }
    if (stereo_.size() < 2 * size_t(frames)) stereo_.resize(2 * size_t(frames));
    mixer_.render(stereo_.data(), frames);
    if (capturing_)
        for (size_t f = 0; f < size_t(frames); ++f) {
            capture_.left.push_back(stereo_[2 * f]);
            capture_.right.push_back(stereo_[2 * f + 1]);
        }
    if (silent_) {
        std::memset(stream, 0, size_t(bytes));
        return;
    }
    // Left and right on the first two channels (both halves averaged on a mono device); any further
    // channels stay silent.
    for (int f = 0; f < frames; ++f) {
        const float l = stereo_[2 * size_t(f)], r = stereo_[2 * size_t(f) + 1];
        for (int c = 0; c < outChannels_; ++c) {
            const float x = outChannels_ == 1 ? 0.5f * (l + r) : c == 0 ? l : c == 1 ? r : 0.0f;
            unsigned char* at = stream + (size_t(f) * size_t(outChannels_) + size_t(c)) * size_t(sampleBytes);
            if (format_ == AUDIO_F32SYS) {
                std::memcpy(at, &x, sizeof x);
            } else if (format_ == AUDIO_S32SYS) {
                const Sint32 v = Sint32(std::clamp(double(x), -1.0, 1.0) * 2147483647.0);
                std::memcpy(at, &v, sizeof v);
            } else {
                const Sint16 v = Sint16(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
                std::memcpy(at, &v, sizeof v);
            }
        }
    }
}

VoiceId SdlMixerBackend::play(const VoiceStart& s) {
    if (!s.clip || s.clip->frames() == 0) return 0;
    // A clip made on demand is made here, on the main thread, before the audio thread mixes it (and
    // outside the lock, so the device is not starved meanwhile). Only this thread writes `capturing_`.
    if (!silent_ || capturing_) s.clip->samples();
    std::lock_guard<std::mutex> guard(lock_);
    VoiceId id = next_++;
    mixer_.play(id, s);
    return id;
}

void SdlMixerBackend::setPaused(bool paused) {
    std::lock_guard<std::mutex> guard(lock_);
    paused_ = paused;
}

bool SdlMixerBackend::paused() const {
    std::lock_guard<std::mutex> guard(lock_);
    return paused_;
}

void SdlMixerBackend::stop(VoiceId voice) {
    std::lock_guard<std::mutex> guard(lock_);
    mixer_.stop(voice);
}

void SdlMixerBackend::setGain(VoiceId voice, float gain) {
    std::lock_guard<std::mutex> guard(lock_);
    mixer_.setGain(voice, gain);
}

void SdlMixerBackend::setPitch(VoiceId voice, float pitch) {
    std::lock_guard<std::mutex> guard(lock_);
    mixer_.setPitch(voice, pitch);
}

bool SdlMixerBackend::isPlaying(VoiceId voice) const {
    std::lock_guard<std::mutex> guard(lock_);
    return mixer_.isPlaying(voice);
}

void SdlMixerBackend::setMasterVolume(float volume) {
    std::lock_guard<std::mutex> guard(lock_);
    mixer_.setMasterVolume(volume);
}

}  // namespace eng

namespace eng {

void SdlMixerBackend::setPan(VoiceId voice, float pan) {
    std::lock_guard<std::mutex> guard(lock_);
    mixer_.setPan(voice, pan);
}

void SdlMixerBackend::setGroupVolume(AudioGroup group, float volume, double seconds) {
    std::lock_guard<std::mutex> guard(lock_);
    mixer_.setGroupVolume(group, volume, seconds);
}

void SdlMixerBackend::startCapture() {
    std::lock_guard<std::mutex> guard(lock_);
    capture_ = {rate_, {}, {}};
    capturing_ = true;
}

void SdlMixerBackend::stopCapture() {
    std::lock_guard<std::mutex> guard(lock_);
    capturing_ = false;
}

AudioCapture SdlMixerBackend::capture() const {
    std::lock_guard<std::mutex> guard(lock_);
    return capture_;
}

}  // namespace eng
