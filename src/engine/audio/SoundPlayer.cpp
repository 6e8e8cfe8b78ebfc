/*
 * Finds or creates the player objects and drives the AudioSources on them. To play a sound, a
 * player takes an idle source or adds one, overwrites its settings and starts it. Mute and volume
 * are also kept in the player, so that voices started later get them; a mute change reaches
 * existing voices at once, a volume change only the music source.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace eng {

const char* SoundPlayer::objectName(Kind kind) {
    switch (kind) {
        case Kind::Music: return kMusicObject;
        case Kind::OneShot: return kOneShotObject;
        case Kind::Looping: return kLoopingObject;
    }
    return kOneShotObject;
}

SoundPlayer& SoundPlayer::get(Kind kind) { return get(kind, engine()); }

SoundPlayer& SoundPlayer::get(Kind kind, Engine& engine) {
    World& world = engine.world();
    const char* name = objectName(kind);
    // The name alone is not enough: a live root that lacks a player of this kind is passed over.
    for (auto& root : world.roots())
        if (root->alive() && root->name == name)
            if (auto* p = root->get<SoundPlayer>(); p && p->kind == kind) return *p;
    SceneObject* o = world.create(name);
    o->survivesLoad = true;
    auto* p = o->add<SoundPlayer>(kind);
    if (kind == Kind::Music) {
        auto* src = o->add<AudioSource>();
        src->loop = true;
        src->group = AudioGroup::Music;
    }
    return *p;
}

std::vector<AudioSource*> SoundPlayer::voices() const { return object().getAll<AudioSource>(); }

AudioSource* SoundPlayer::musicSource() const { return kind == Kind::Music ? object().get<AudioSource>() : nullptr; }

AudioSource& SoundPlayer::addVoice() {
    auto* v = object().add<AudioSource>();
    v->mute = muted_;
    return *v;
}

AudioSource& SoundPlayer::freeVoice() {
    // Sources are reused, not removed, here: three overlapping sounds leave three sources, and a
    // fourth sound after they end adds none.
    for (auto* v : voices())
        if (!v->isPlaying()) return *v;
    return addVoice();
}

void SoundPlayer::playMusic(const AudioClipRef& clip) {
    AudioSource* src = musicSource();
    if (!src) src = &addVoice();
    // Comes before the clip test, so an empty clip still silences the old music.
    src->stop();
    src->clip = clip;
    src->loop = true;
    src->group = AudioGroup::Music;
    src->mute = muted_;
    if (clip) src->play();
}

void SoundPlayer::continueMusic(const AudioClipRef& clip) {
    // A source that holds the same clip but has stopped does not count: it starts again.
    if (const AudioSource* src = musicSource(); src && clip && src->clip == clip && src->isPlaying()) return;
    playMusic(clip);
}

void SoundPlayer::stopMusic() {
    if (auto* src = musicSource()) src->stop();
}

void SoundPlayer::playOneShot(const AudioClipRef& clip, float volume, float pan) {
    if (!clip || clip->frames() == 0) return;
    AudioSource& v = freeVoice();
    // A reused source still holds its last sound's settings, so these are set again before it
    // starts.
    v.clip = clip;
    v.loop = false;
    v.group = AudioGroup::Effects;
    v.pan = pan;
    v.mute = muted_;
    // `clamp` would let NaN through, hence the finite test. The player's volume is multiplied in
    // at the start: 1.5 at player volume 0.5 gives 1 x 0.5 = 0.5, and a later `setVolume` does not
    // alter this voice.
    v.volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f) * volume_;
    v.play();
}

AudioSource* SoundPlayer::playLoop(const AudioClipRef& clip, float volume, AudioGroup group) {
    if (!clip || clip->frames() == 0) return nullptr;
    AudioSource& v = freeVoice();
    v.clip = clip;
    v.loop = true;
    v.group = group;
    v.pan = 0;
    v.mute = muted_;
    v.volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f) * volume_;
    v.play();
    return &v;
}

void SoundPlayer::stopAll() {
    for (auto* v : voices()) v->stop();
}

void SoundPlayer::setMuted(bool m) {
    muted_ = m;
    for (auto* v : voices()) v->setMute(m);
}

void SoundPlayer::setVolume(float v) {
    // A NaN or infinite value leaves the last volume in place.
    if (!std::isfinite(v)) return;
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (auto* src = musicSource()) src->setVolume(volume_);
}

float SoundPlayer::volume() const {
    // The music source can be changed directly, so its own volume counts, not `volume_`.
    if (auto* src = musicSource()) return src->volume;
    return volume_;
}

void SoundPlayer::inspect(Inspector& in) {
    in.readOnly("kind", Value(objectName(kind)));
    in.readOnly("muted", Value(muted_));
    in.readOnly("volume", Value(volume()));
    in.readOnly("voices", Value(int(voices().size())));
}

}  // namespace eng
