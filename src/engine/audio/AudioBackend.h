#pragma once
// The table of operations a sound back end offers: voices that play a clip once or looped at a gain
// and a pan, a volume per group of voices, a master volume, and a capture of what the device receives.
// Everything is called on the main thread.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"

namespace eng {

/// A playing sound; 0 means none.
using VoiceId = uint64_t;

/// What a voice is, for the volume settings and for ducking: each group has a volume of its own.
enum class AudioGroup : uint8_t { Music, Effects, Engine };
inline constexpr size_t kAudioGroups = 3;
ENGINE_ENUM_NAMES(AudioGroup, "Music", "Effects", "Engine")

/// Stereo output as a device receives it, after the limiter.
struct AudioCapture {
    int rate = 44100;
    std::vector<float> left, right;
    size_t frames() const { return left.size(); }
};

struct VoiceStart {
    AudioClipRef clip;
    /// 0..1 before the master volume (0 for a muted source: it plays, silently).
    float gain = 1;
    bool loop = false;
    /// Playback speed (1: the clip's own pitch).
    float pitch = 1;
    /// Who plays it (the source's object name), for the records of the null back end and logs.
    std::string player;
    AudioGroup group = AudioGroup::Effects;
    /// -1 (left only) .. 0 (both channels in full) .. 1 (right only).
    float pan = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    /// Starts a voice. Returns 0 (nothing plays) for an empty clip or when the device refuses.
    virtual VoiceId play(const VoiceStart& start) = 0;
    /// Stops a voice: it fades out over a few tens of milliseconds (no click) and counts as stopped at
    /// once. Unknown or finished voices are ignored.
    virtual void stop(VoiceId voice) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    /// Playback speed of a voice (1: the clip's own pitch; 2: an octave up and twice as fast).
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual void setPan(VoiceId voice, float pan) = 0;
    /// 0..1 on every voice of `group`, reached over `seconds` (a duck fades, a setting glides).
    virtual void setGroupVolume(AudioGroup group, float volume, double seconds) = 0;
    /// Whether the voice is still sounding (a one-shot for its clip's length, a loop until stopped).
    virtual bool isPlaying(VoiceId voice) const = 0;
    /// 0..1, applied on top of every voice's gain.
    virtual void setMasterVolume(float volume) = 0;
    /// While paused nothing sounds and no voice moves on: each resumes where it stood.
    virtual void setPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    /// Once per frame: retire finished voices.
    virtual void update() {}

    /// From now on the output is also kept (cleared here), as the device receives it.
    virtual void startCapture() = 0;
    virtual void stopCapture() = 0;
    /// A copy of the output kept since `startCapture`.
    virtual AudioCapture capture() const = 0;
};

}  // namespace eng
