#pragma once
// The audio module: owns the back end (the sound device through SDL_mixer, or the null back end),
// the master volume, and keeps the gains of playing sources in step with their volume and mute fields.
// While it exists, the settings flags mute and unmute its engine's sound players (AudioMuteTarget).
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

    /// Sources with a voice are listed so that field changes reach the back end; AudioSource does it.
    void track(AudioSource& source);

    ModuleSlot slot() const override { return ModuleSlot::Audio; }
    void endFrame() override;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Handle<AudioSource>> playing_;
    float master_ = 1;
    SoundPlayerMuting muting_;
    AudioMuteTarget* previousMuting_ = nullptr;
};

}  // namespace eng
