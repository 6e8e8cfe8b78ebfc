#pragma once
// A sound source on an object: plays its clip once or looped at its volume; a muted source keeps
// playing silently, so unmuting a looping music brings it back where it is. A source stops when its
// object is deactivated or destroyed. Changes of `volume`, `pitch` and `mute` are heard at once through the
// setters, or by the end of the frame when the fields are written directly.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioSource : public Behaviour {
    ENGINE_BEHAVIOUR(AudioSource)
public:
    AudioSource() = default;
    /// A copy keeps the fields but not the playing voice.
    AudioSource(const AudioSource& o);

    AudioClipRef clip;
    /// 0..1.
    float volume = 1;
    /// Playback speed, 0.1..4 (1: the clip's own pitch).
    float pitch = 1;
    /// -1 (left) .. 1 (right); 0 plays in full on both sides.
    float pan = 0;
    /// Whose volume setting applies; read when it starts playing.
    AudioGroup group = AudioGroup::Effects;
    bool loop = false;
    bool mute = false;
    /// Starts playing each time the object is activated.
    bool playOnActivate = false;

    /// Plays `clip` from its start (restarting it when it plays). Nothing plays without a clip, or while
    /// the source is disabled or its object inactive.
    void play();
    void stop();
    /// Whether its voice is sounding (a muted source that plays counts as playing).
    bool isPlaying() const;
    void setVolume(float v);
    void setMute(bool m);
    void setPitch(float p);
    void setPan(float p);
    /// The gain the voice gets: volume, or 0 when muted.
    float gain() const;
    VoiceId voice() const { return voice_; }

    /// Pushes the current gain to the voice; drops the voice once it has finished. The audio module
    /// calls it each frame; false when nothing plays any more.
    bool sync();

    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;
    void inspect(Inspector& in) override;
    static void describe(TypeBuilder<AudioSource>& t);

private:
    VoiceId voice_ = 0;
    float sentGain_ = -1;
    float sentPitch_ = 1;
    float sentPan_ = 0;
};

}  // namespace eng
