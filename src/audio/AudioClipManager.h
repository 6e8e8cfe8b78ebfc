#pragma once
// The scene's sound cues: a list of clips addressed by index. Cue 0 is background music and goes to the
// background-music player; every other cue is a one-shot effect. The clip lists of the two scenes and
// what each index means are in audio/GameSounds.h.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class AudioClipManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AudioClipManager)
public:
    enum class MenuSounds {
        BG = 0,
        Button = 1,
        Loading = 2,
        LoadingIn = 3,
        LoadingOut = 4,
        MenuIntro = 5,
        CharacterSound = 6,
        VSSound = 7
    };
    enum class InGameSounds {
        BG = 0,
        Button = 1,
        Shoot = 2,
        CarIdle = 3,
        Accelerate = 4,
        LevelComplete = 5,
        LevelFail = 6
    };

    /// Entry i is cue i; an entry may be empty.
    std::vector<eng::AudioClipRef> Sounds;
    /// The manager found last; see Instance.
    static eng::InstanceRef<AudioClipManager> _instance;

    /// `_instance` while its object exists; otherwise the current scene's (active) manager, which is
    /// stored and returned. nullptr when the scene has none: callers then play nothing.
    static AudioClipManager* Instance();

    /// Whether `index` names an entry of `Sounds` that holds a clip (negative indices do not).
    bool canPlay(int index) const;
    /// Cue 0: the background-music player loops entry 0 (restarting it). Other cues: the one-shot player
    /// plays the entry once at volume 1. An index without a clip plays nothing, silently.
    void Play(int soundIndex);
    /// Cue 0 as `Play` does, unless its clip is the music playing now, which goes on where it is (a
    /// scene that asks for its music on each of its pages starts it once).
    void ContinueMusic();
    /// A one-shot cue (not 0) at `volume` (0..1) and `pan` (-1..1): a sound heard from somewhere in
    /// the race. Cue 0 and an index without a clip play nothing.
    void PlayAt(int soundIndex, float volume, float pan);
    void Play(MenuSounds sound);
    void Play(InGameSounds sound);
    /// Next frame, the one-shot player plays entry `soundIndex` (cue 0 too) at volume 0.5.
    void PlaywithDelay(int soundIndex);
    /// After `waitTime` seconds of game time, the background-music player's volume returns to 100 %.
    void BGvolumeChanger(float waitTime);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<AudioClipManager>& t);

private:
    eng::Routine playWithDelayRoutine(int soundIndex);
    eng::Routine bgVolumeRoutine(float waitTime);
};
