#pragma once
// The settings flags' view of the three sound players (AudioMuteTarget): each call mutes or unmutes one
// player of its engine, creating the player when it does not exist yet, so the state holds for later use.
#include "engine/audio/AudioMuteTarget.h"

namespace eng {

class Engine;

class SoundPlayerMuting : public AudioMuteTarget {
public:
    explicit SoundPlayerMuting(Engine& engine) : engine_(engine) {}
    void setMusicMuted(bool muted) override;
    void setOneShotMuted(bool muted) override;
    void setLoopingMuted(bool muted) override;

private:
    Engine& engine_;
};

}  // namespace eng
