/*
 * Drives one back-end voice from the plain fields of a component. Starting a clip hands cleaned-up
 * values to the back end and remembers what was sent; sync() later compares the fields with those
 * values and sends only the differences. A voice id of 0 means there is no voice, and stopping,
 * syncing and the playing check all do nothing then.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

// The voice id and the sent values keep their defaults: two sources holding one id would stop each
// other's sound.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o), clip(o.clip), volume(o.volume), pitch(o.pitch), pan(o.pan), group(o.group), loop(o.loop),
      mute(o.mute), playOnActivate(o.playOnActivate) {}

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.op("Play", &AudioSource::play);
    t.op("Stop", &AudioSource::stop);
}

void AudioSource::inspect(Inspector& in) {
    in("clip", clip);
    in("volume", volume);
    in("pitch", pitch);
    in("pan", pan);
    in("group", group);
    in("loop", loop);
    in("mute", mute);
    in("playOnActivate", playOnActivate);
    in.readOnly("isPlaying", Value(isPlaying()));
}

float AudioSource::gain() const {
    // NaN would pass through the clamp, so it is caught here and becomes silence; a volume of 1.7
    // gives 1.
    if (mute || !std::isfinite(volume)) return 0;
    return std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
    if (!owner() || !alive() || !enabled() || !object().activeInHierarchy()) return;
    auto& audio = AudioSystem::of(engine());
    // The old voice ends before the clip is checked, so playing with the clip cleared leaves
    // silence.
    if (voice_) audio.backend().stop(voice_);
    voice_ = 0;
    if (!clip) return;
    sentGain_ = gain();
    sentPitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 4.0f) : 1.0f;
    sentPan_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    voice_ = audio.backend().play({clip, sentGain_, loop, sentPitch_, object().name, group, sentPan_});
    if (voice_) audio.track(*this);
}

void AudioSource::stop() {
    if (!voice_) return;
    // Once the engine is gone there is no back end to ask, so the id is only forgotten.
    if (Engine::exists()) AudioSystem::of(engine()).backend().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ && Engine::exists() && AudioSystem::of(engine()).backend().isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume = v;
    sync();
}

void AudioSource::setMute(bool m) {
    mute = m;
    sync();
}

void AudioSource::setPitch(float p) {
    pitch = p;
    sync();
}

void AudioSource::setPan(float p) {
    pan = p;
    sync();
}

bool AudioSource::sync() {
    if (!voice_) return false;
    auto& backend = AudioSystem::of(engine()).backend();
    if (!backend.isPlaying(voice_)) {
        // Forgetting the finished voice and returning false makes the audio module drop this
        // source from its list.
        voice_ = 0;
        return false;
    }
    float g = gain();
    if (g != sentGain_) {
        backend.setGain(voice_, g);
        sentGain_ = g;
    }
    // Limited exactly as in play(): a pitch of 9 is compared as 4, so it is sent once and not
    // again every frame.
    float p = std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 4.0f) : 1.0f;
    if (p != sentPitch_) {
        backend.setPitch(voice_, p);
        sentPitch_ = p;
    }
    const float pn = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    if (pn != sentPan_) {
        backend.setPan(voice_, pn);
        sentPan_ = pn;
    }
    return true;
}

void AudioSource::onActivate() {
    if (playOnActivate) play();
}

void AudioSource::onDeactivate() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace eng
