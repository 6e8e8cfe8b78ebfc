#pragma once
// The three sound players that survive scene loads (background music, one-shot effects, looping
// effects), as the settings flags see them: each can be muted or unmuted. The audio helper implements
// this; tests put in a recording double.
namespace eng {

class AudioMuteTarget {
public:
    virtual ~AudioMuteTarget() = default;

    /// Mutes (true) or unmutes (false) the background-music player.
    virtual void setMusicMuted(bool muted) = 0;
    /// Mutes or unmutes the player of one-shot sound effects.
    virtual void setOneShotMuted(bool muted) = 0;
    /// Mutes or unmutes the player of looping sound effects.
    virtual void setLoopingMuted(bool muted) = 0;

    /// The players in use, or nullptr when none are attached (then muting does nothing).
    static AudioMuteTarget* current() { return current_; }
    /// Attaches `target` (nullptr detaches). The caller keeps it alive until it detaches it.
    static void setCurrent(AudioMuteTarget* target) { current_ = target; }

private:
    static inline AudioMuteTarget* current_ = nullptr;
};

}  // namespace eng
