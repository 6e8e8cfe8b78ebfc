#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)), muting_(engine) {
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>(engine_.time());
    previousMuting_ = AudioMuteTarget::current();
    AudioMuteTarget::setCurrent(&muting_);
}

AudioSystem::~AudioSystem() {
    if (AudioMuteTarget::current() == &muting_) AudioMuteTarget::setCurrent(previousMuting_);
}

AudioSystem& AudioSystem::install(Engine& engine, bool useDevice) {
    if (auto* a = engine.module<AudioSystem>()) return *a;
    std::unique_ptr<AudioBackend> backend;
    if (useDevice) {
        std::string error;
        backend = SdlMixerBackend::open(error);
        if (!backend) log().warn("audio: no sound device ({}); playing silently", error);
    }
    return engine.addModule(std::make_unique<AudioSystem>(engine, std::move(backend)));
}

AudioSystem& AudioSystem::of(Engine& engine) { return install(engine, false); }

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::setMasterVolume(float volume) {
    if (!std::isfinite(volume)) return;
    master_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMasterVolume(master_);
}

void AudioSystem::track(AudioSource& source) {
    for (auto& h : playing_)
        if (h.get() == &source) return;
    playing_.emplace_back(&source);
}

void AudioSystem::endFrame() {
    // Sound stands still with the world (a full-screen ad over the game), music and effects alike.
    if (const bool still = engine_.worldSuspended(); still != backend_->paused()) {
        backend_->setPaused(still);
        log().debug("audio: {}", still ? "paused with the world" : "resumed with the world");
    }
    std::erase_if(playing_, [](Handle<AudioSource>& h) { return !h || !h->sync(); });
    backend_->update();
}

}  // namespace eng
