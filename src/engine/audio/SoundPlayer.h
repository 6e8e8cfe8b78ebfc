#pragma once
// The three sound players: single root objects, created on first use, that survive scene loads.
//   music     "BGMusicPlayer": one looped voice (an AudioSource on the object, which the race set-up
//             may also drive directly); a new clip stops the old one and starts from its beginning.
//   one-shot  "OneShotSoundPlayer": overlapping voices; a free voice is reused, a new one is added
//             when all are busy (a voice is busy for its clip's length).
//   looping   "LoopingSoundPlayer": looped voices that play until stopped.
// Each player has a mute state (applied to every voice, new ones included) and a volume.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioSource;
class Engine;

class SoundPlayer : public Behaviour {
    ENGINE_BEHAVIOUR(SoundPlayer)
public:
    enum class Kind { Music, OneShot, Looping };
    static constexpr const char* kMusicObject = "BGMusicPlayer";
    static constexpr const char* kOneShotObject = "OneShotSoundPlayer";
    static constexpr const char* kLoopingObject = "LoopingSoundPlayer";

    SoundPlayer() = default;
    explicit SoundPlayer(Kind k) : kind(k) {}

    Kind kind = Kind::OneShot;

    /// The player of `kind` in the current engine's world: found by its object's name, or created
    /// (a surviving root with this behaviour, and for music its AudioSource) when there is none.
    static SoundPlayer& get(Kind kind);
    static SoundPlayer& get(Kind kind, Engine& engine);
    static SoundPlayer& music() { return get(Kind::Music); }
    static SoundPlayer& oneShot() { return get(Kind::OneShot); }
    static SoundPlayer& looping() { return get(Kind::Looping); }
    static const char* objectName(Kind kind);

    /// Music: stops what plays, takes `clip`, loops it and starts it (also when it is the same clip).
    /// An empty clip just stops the music.
    void playMusic(const AudioClipRef& clip);
    /// Music: stops it.
    void stopMusic();
    /// One-shot: plays `clip` once at `volume` (0..1) times the player's volume, at `pan` (-1..1);
    /// nothing for an empty clip.
    void playOneShot(const AudioClipRef& clip, float volume = 1, float pan = 0);
    /// Music: plays `clip` as `playMusic` does unless it is the clip playing now, which goes on where it
    /// is (a scene that asks for its music on every page does not restart it).
    void continueMusic(const AudioClipRef& clip);
    /// Looping: starts a looped voice in `group`; returns it (to stop it), or nullptr for an empty clip.
    AudioSource* playLoop(const AudioClipRef& clip, float volume = 1, AudioGroup group = AudioGroup::Effects);
    /// Stops every voice of this player.
    void stopAll();

    void setMuted(bool m);
    bool muted() const { return muted_; }
    /// 0..1. For music it is the music source's volume itself.
    void setVolume(float v);
    void setVolumePercent(float percent) { setVolume(percent / 100.0f); }
    float volume() const;

    /// The voices (AudioSources on the player's object), in the order they were added.
    std::vector<AudioSource*> voices() const;
    /// The music voice (music player only; created with the player).
    AudioSource* musicSource() const;

    void inspect(Inspector& in) override;

private:
    AudioSource& freeVoice();
    AudioSource& addVoice();

    bool muted_ = false;
    float volume_ = 1;
};

}  // namespace eng
