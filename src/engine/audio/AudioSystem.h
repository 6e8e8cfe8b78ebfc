#pragma once
// The audio module: owns the back end (the sound device through SDL_mixer, or the null back end),
// the master volume and a volume per group of voices (music, effects, engines: for the volume settings),
// and keeps the gains of playing sources in step with their volume and mute fields.
// The music ducks (fades down by 20 dB, and back) while the game stands still (time scale 0: a pause),
// while a full-screen ad is shown and while the window is away (no input focus).
// While it exists, the settings flags mute and unmute its engine's sound players (AudioMuteTarget).
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundPlayerMuting.h"
#include "engine/core/Handle.h"
#include "engine/core/Module.h"

namespace eng {

class AudioSource;
class Engine;
class NullAudioBackend;

class AudioSystem : public Module {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Installs the audio module on `engine` (replacing none: an installed one is returned as is).
    /// With `useDevice` it opens the sound device; when that fails it logs one line and carries on with
    /// the null back end, as it does without `useDevice` (headless runs, tests).
    static AudioSystem& install(Engine& engine, bool useDevice);
    /// The installed audio module, or a null-back-end one installed now.
    static AudioSystem& of(Engine& engine);

    AudioBackend& backend() { return *backend_; }
    /// The null back end when it is the one in use (tests read its records), else nullptr.
    NullAudioBackend* nullBackend();

    /// 0..1 (clamped; non-finite values are ignored). Applies to every voice, playing or not yet.
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }
    /// 0..1 on every voice of `group` (clamped; non-finite values are ignored), glided.
    void setGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const { return volumes_[size_t(group)]; }

    /// The music's gain while ducked, and how long the duck and its release take.
    static constexpr float kDuckGain = 0.1f;
    static constexpr double kDuckFade = 0.3;
    /// Whether the music is ducked now (as of the last frame's end).
    bool musicDucked() const { return ducked_; }

    /// Sources with a voice are listed so that field changes reach the back end; AudioSource does it.
    void track(AudioSource& source);

    ModuleSlot slot() const override { return ModuleSlot::Audio; }
    void endFrame() override;

private:
    /// What the music should be: ducked or not, from the clock, the ads and the window's focus.
    bool duckWanted() const;
    void applyGroup(AudioGroup group, double seconds);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Handle<AudioSource>> playing_;
    float master_ = 1;
    std::array<float, kAudioGroups> volumes_{1, 1, 1};
    bool ducked_ = false;
    SoundPlayerMuting muting_;
    AudioMuteTarget* previousMuting_ = nullptr;
};

}  // namespace eng
