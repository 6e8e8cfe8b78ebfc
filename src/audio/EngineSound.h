#pragma once
// A bike's engine, heard on the looping sound player (so the sound setting mutes it) in the engines'
// volume group: three looped layers (idle, low, high) crossfaded by the revs, each moved over a narrow
// range of pitch, so the sound changes character as it revs instead of one loop sliding up.
// The revs come from the rear wheel's speed on the ground through four gears (each gear climbs, and a
// shift drops the revs, so the pitch steps up through a run), loaded a little by the throttle; from the
// throttle alone in the air, where the wheel spins free, and while the bike waits at the start. Off the
// throttle at a stop it idles.
// Silent while the game is paused (time scale 0); slow motion slows it too. It fades out over
// `finishFade` once its bike is wrecked (quicker) or has finished, and every engine fades with the
// player's finish: the result page is heard without them.
// The player's bike is heard in full and centred; computer riders are fainter, by their distance to the
// player's bike, panned by their side of the camera, and only the `kAudibleRiders` nearest are heard.
#include <array>
#include <utility>
#include <vector>

#include "audio/SoundEffects.h"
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
    static constexpr int kGears = 4;
    enum Layer { Idle, Low, High, kLayers };

    EngineSound() = default;
    /// A copy (a rider made from a template) starts without voices.
    EngineSound(const EngineSound& o);

    /// The layers' loops, by `Layer`.
    std::array<eng::AudioClipRef, kLayers> clips;
    /// The layers' own firings per second at pitch 1 (what their loops were made at).
    std::array<float, kLayers> firing{float(game::SoundEffects::kIdleFiring), float(game::SoundEffects::kEngineFiring),
                                      float(game::SoundEffects::kEngineFiring)};
    /// Firings per second at idle and at full revs; the layers' pitches follow from them.
    float idleFiring = 18, fullFiring = 80;
    /// The share of top speed at which each gear runs out of revs; the last one reaches past the top
    /// speed, so that a bike at its top speed on the flat is not at full revs and hills and landings move
    /// the pitch.
    std::array<float, kGears> gearTop{0.22f, 0.45f, 0.7f, 1.3f};
    /// Voice gain at idle and at full throttle or revs (the player's bike).
    float idleVolume = 0.38f;
    float fullVolume = 0.65f;
    /// A computer rider next to the player's bike, relative to the player's; it fades with distance,
    /// to half at `riderFalloff` units; it is panned fully to one side `panWidth` units off the
    /// camera's centre (at most `maxPan`).
    float riderVolume = 0.55f;
    float riderFalloff = 9;
    float panWidth = 14;
    float maxPan = 0.75f;
    /// Seconds to fall silent after the finish, and after a wreck.
    float finishFade = 0.6f;
    float wreckFade = 0.12f;

    /// 0 at idle, 1 at full revs; the gear (0..kGears-1); the fade (1 running, 0 silent); the pan.
    /// Read-only for scripts and tests.
    float revs = 0;
    int gear = 0;
    float fade = 1;
    float pan = 0;
    /// What the layers' voices were given last.
    std::array<float, kLayers> pitches{}, volumes{};
    /// The engine's loudness before the layers share it out (0 when silent).
    float volume = 0;

    /// A layer's voice on the looping player, or nullptr before the first frame and after the bike is gone.
    eng::AudioSource* voice(Layer layer = Low) const;
    /// Firings per second at these revs.
    float firingAt(float r) const { return idleFiring + (fullFiring - idleFiring) * r; }

    void onFrame() override;
    void onDeactivate() override;
    void onDestroy() override;
    void inspect(eng::Inspector& in) override;

private:
    /// The revs the bike asks for now (0..1.1), shifting `gear` as the wheel's speed goes.
    float targetRevs(const DirtBikeController& bike);
    /// The distance factor of this computer rider (0 when it is not among the nearest).
    float riderFactor() const;
    /// The live computer riders' sounds with their bikes' distances to the player's bike, measured
    /// once a frame; nullptr without a player's bike.
    const std::vector<std::pair<const EngineSound*, float>>* riderDistances() const;
    /// Whether the player's bike has finished (the race is over for the listener).
    static bool playerFinished();
    bool startVoices();
    void stopVoices();
    /// The bike's controller on this object, found once (every frame asks for every rider's).
    DirtBikeController* bike() const;

    std::array<eng::Handle<eng::AudioSource>, kLayers> voices_;
    mutable eng::Handle<DirtBikeController> bike_;
    eng::Handle<eng::SoundPlayer> player_;  // the looping sounds' player, found once (a search by name)
    eng::SoundPlayer& player();
    bool wasGrounded_ = true;
};
