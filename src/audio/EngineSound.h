#pragma once
// A bike's engine, heard on the looping sound player (so the sound setting mutes it): one looped
// voice whose pitch and loudness follow the bike every frame. The revs come from the rear wheel's
// speed on the ground (lower off the throttle, a little extra under it), and from the throttle alone in the air,
// where the wheel spins free; touching down drops them to what the ground allows. Idle sits at
// `idlePitch`, full revs at `fullPitch`. Silent while the bike is wrecked (its body hidden) and while
// the game is paused (time scale 0); slow motion slows it too.
// The player's bike is heard in full; computer riders are fainter, by their distance to the
// player's bike, and only the `kAudibleRiders` nearest are heard at all.
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class DirtBikeController;
namespace eng {
class AudioSource;
}

class EngineSound : public eng::Behaviour {
    ENGINE_BEHAVIOUR(EngineSound)
public:
    static constexpr int kAudibleRiders = 2;

    EngineSound() = default;
    /// A copy (a rider made from a template) starts without a voice.
    EngineSound(const EngineSound& o);

    eng::AudioClipRef clip;
    float idlePitch = 0.7f;
    float fullPitch = 2.6f;
    /// Voice gain at idle and at full throttle or revs (the player's bike).
    float idleVolume = 0.35f;
    float fullVolume = 0.7f;
    /// A computer rider next to the player's bike, relative to the player's; it fades with distance,
    /// to half at `riderFalloff` units.
    float riderVolume = 0.35f;
    float riderFalloff = 8;

    /// 0 at idle, 1 at full revs (read-only for scripts and tests).
    float revs = 0;
    /// What the voice was given last.
    float pitch = 0, volume = 0;

    /// The voice on the looping player, or nullptr before the first frame and after the bike is gone.
    eng::AudioSource* voice() const;

    void onFrame() override;
    void onDeactivate() override;
    void onDestroy() override;
    void inspect(eng::Inspector& in) override;

private:
    /// The revs the bike asks for now (0..1.1).
    float targetRevs(const DirtBikeController& bike) const;
    /// The distance factor of this computer rider (0 when it is not among the nearest).
    float riderFactor() const;
    /// The live computer riders' sounds with their bikes' distances to the player's bike, measured
    /// once a frame; nullptr without a player's bike.
    const std::vector<std::pair<const EngineSound*, float>>* riderDistances() const;
    void stopVoice();
    /// The bike's controller on this object, found once (every frame asks for every rider's).
    DirtBikeController* bike() const;

    eng::Handle<eng::AudioSource> voice_;
    mutable eng::Handle<DirtBikeController> bike_;
    eng::Handle<eng::SoundPlayer> player_;  // the looping sounds' player, found once (a search by name)
    eng::SoundPlayer& player();
    bool wasGrounded_ = true;
};
