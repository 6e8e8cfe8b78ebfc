/*
 * Connects playing sources, volume settings and the game's state to a single back end. Sources
 * list themselves when they start a voice, and each frame's end settles pausing and ducking, syncs
 * the listed sources and then updates the back end. The group volumes stay stored without the
 * duck, which is multiplied in only when a volume is sent.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)), muting_(engine) {
    // From here on the back end is never null, which the other methods rely on when they use it
    // unchecked.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>(engine_.time());
    previousMuting_ = AudioMuteTarget::current();
    AudioMuteTarget::setCurrent(&muting_);
}

AudioSystem::~AudioSystem() {
    // Puts the earlier target back only if this one is still attached; a target attached later
    // stays.
    if (AudioMuteTarget::current() == &muting_) AudioMuteTarget::setCurrent(previousMuting_);
}

AudioSystem& AudioSystem::install(Engine& engine, bool useDevice) {
    // The first install decides the back end: after of() has put in the silent one, asking for the
    // device returns that same module. Install with the device before any source plays.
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

void AudioSystem::setGroupVolume(AudioGroup group, float volume) {
    if (size_t(group) >= kAudioGroups || !std::isfinite(volume)) return;
    volumes_[size_t(group)] = std::clamp(volume, 0.0f, 1.0f);
    applyGroup(group, Mixer::kGlide);
}

void AudioSystem::applyGroup(AudioGroup group, double seconds) {
    const bool duck = group == AudioGroup::Music && ducked_;
    // A music volume of 0.5 is sent as 0.05 while ducked, and as 0.5 again on release.
    backend_->setGroupVolume(group, volumes_[size_t(group)] * (duck ? kDuckGain : 1.0f), seconds);
}

bool AudioSystem::duckWanted() const {
    if (engine_.time().timeScale() <= 0) return true;
    // Without an ad service or an input object, that condition simply doesn't duck.
    if (auto* ads = AdService::current(); ads && ads->fullScreenShown()) return true;
    const auto* in = Input::current();
    return in && !in->hasFocus();
}

void AudioSystem::track(AudioSource& source) {
    // A restarted source is still listed, and a second entry would sync it twice a frame.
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
    // Acts only on a change, so the fade starts once instead of anew each frame.
    if (const bool duck = duckWanted(); duck != ducked_) {
        ducked_ = duck;
        applyGroup(AudioGroup::Music, kDuckFade);
    }
    // Also drops handles whose source no longer exists, before anything is called on them.
    std::erase_if(playing_, [](Handle<AudioSource>& h) { return !h || !h->sync(); });
    backend_->update();
}

}  // namespace eng
