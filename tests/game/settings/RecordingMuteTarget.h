#pragma once
// Stands in for the sound players: remembers every mute call and the resulting state of each player.
#include <string>
#include <vector>

#include "engine/audio/AudioMuteTarget.h"

class RecordingMuteTarget : public eng::AudioMuteTarget {
public:
    bool musicMuted = false;
    bool oneShotMuted = false;
    bool loopingMuted = false;
    std::vector<std::string> calls;

    void setMusicMuted(bool muted) override {
        musicMuted = muted;
        calls.push_back(muted ? "mute music" : "unmute music");
    }
    void setOneShotMuted(bool muted) override {
        oneShotMuted = muted;
        calls.push_back(muted ? "mute one-shot" : "unmute one-shot");
    }
    void setLoopingMuted(bool muted) override {
        loopingMuted = muted;
        calls.push_back(muted ? "mute looping" : "unmute looping");
    }
};
