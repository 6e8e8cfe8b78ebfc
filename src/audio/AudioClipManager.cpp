/*
 * Turns cue numbers into clips and sends them to a player: cue 0 to the music player, other cues
 * to the one-shot player. The enum overloads funnel into Play(int), which passes effects on to
 * PlayAt, and canPlay guards each path before Sounds is read. The two delayed calls start routines
 * that wait first and act afterwards.
 */
#include "audio/AudioClipManager.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Engine.h"

eng::InstanceRef<AudioClipManager> AudioClipManager::_instance;

void AudioClipManager::describe(eng::TypeBuilder<AudioClipManager>& t) {
    // Play is overloaded, so the cast selects the int version; the bare name would be ambiguous.
    t.op("Play", static_cast<void (AudioClipManager::*)(int)>(&AudioClipManager::Play));
    t.op("PlaywithDelay", &AudioClipManager::PlaywithDelay);
    t.op("BGvolumeChanger", &AudioClipManager::BGvolumeChanger);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

void AudioClipManager::inspect(eng::Inspector& in) { in("Sounds", Sounds); }

AudioClipManager* AudioClipManager::Instance() {
    if (_instance.exists()) return _instance.get();
    if (!eng::Engine::exists()) return nullptr;
    AudioClipManager* found = eng::engine().world().findOfType<AudioClipManager>();
    // A search that finds nothing stores null, so the next call searches again.
    _instance.reset(found);
    return found;
}

bool AudioClipManager::canPlay(int index) const {
    // The bounds are tested before the entry is read: with 7 entries, 6 may play if it holds a
    // clip, while 7 and -1 are refused.
    return index >= 0 && size_t(index) < Sounds.size() && Sounds[size_t(index)] != nullptr;
}

void AudioClipManager::Play(int soundIndex) {
    if (!canPlay(soundIndex)) return;
    if (soundIndex == 0)
        eng::SoundPlayer::music().playMusic(Sounds[0]);
    else
        PlayAt(soundIndex, 1.0f, 0.0f);
}

void AudioClipManager::ContinueMusic() {
    if (canPlay(0)) eng::SoundPlayer::music().continueMusic(Sounds[0]);
}

void AudioClipManager::PlayAt(int soundIndex, float volume, float pan) {
    // Cue 0 is refused here so that the music clip never sounds as an effect.
    if (soundIndex == 0 || !canPlay(soundIndex)) return;
    eng::SoundPlayer::oneShot().playOneShot(Sounds[size_t(soundIndex)], volume, pan);
}

void AudioClipManager::Play(MenuSounds sound) { Play(int(sound)); }

void AudioClipManager::Play(InGameSounds sound) { Play(int(sound)); }

void AudioClipManager::PlaywithDelay(int soundIndex) { startRoutine(playWithDelayRoutine(soundIndex)); }

void AudioClipManager::BGvolumeChanger(float waitTime) { startRoutine(bgVolumeRoutine(waitTime)); }

eng::Routine AudioClipManager::playWithDelayRoutine(int soundIndex) {
    co_await eng::nextFrame();
    // The list may have changed meanwhile; an index without a clip plays nothing.
    if (canPlay(soundIndex)) eng::SoundPlayer::oneShot().playOneShot(Sounds[size_t(soundIndex)], 0.5f);
}

eng::Routine AudioClipManager::bgVolumeRoutine(float waitTime) {
    co_await eng::wait(waitTime);
    eng::SoundPlayer::music().setVolumePercent(100);
}
