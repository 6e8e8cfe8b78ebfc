#pragma once
// The sounds of what happens to a bike in the race, heard by watching it each frame (the bike itself
// plays only its own wreck): for the player's bike the booster, a stunt starting, a stunt landed (the
// first touchdown after a stunt that ended in the air without a wreck), a landing thud after time in
// the air (louder for a harder landing) and the respawn after a wreck; for a computer rider its wreck,
// fainter with its distance from the camera and panned by its side of it. All are race cues
// (GameSounds.h) on the one-shot player.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class DirtBikeController;

class BikeEventSounds : public eng::Behaviour {
    ENGINE_BEHAVIOUR(BikeEventSounds)
public:
    /// Seconds in the air before a touchdown thuds.
    float thudAfter = 0.3f;
    /// The falling speed (units/s) of a landing at full volume; softer landings are quieter, down to
    /// `thudLeast` of it.
    float thudSpeed = 12;
    float thudLeast = 0.3f;
    /// A computer rider's wreck at the camera, relative to the player's; half as loud at `wreckFalloff`
    /// units, fully to one side at `panWidth` units off the camera's centre (at most `maxPan`).
    float riderWreckVolume = 0.7f;
    float wreckFalloff = 10;
    float panWidth = 14;
    float maxPan = 0.75f;

    void onFrame() override;
    void inspect(eng::Inspector& in) override;

private:
    void player(DirtBikeController& bike);
    void rider(DirtBikeController& bike);
    DirtBikeController* bike() const;

    mutable eng::Handle<DirtBikeController> bike_;
    bool seen_ = false;  // the fields below hold the last frame's state
    bool riding_ = true, grounded_ = true, boosting_ = false, stunting_ = false;
    bool stuntToLand_ = false;  // a stunt ended in the air: its touchdown is a landing
    float airborne_ = 0, lastAirborne_ = 0;  // seconds in the air now, and as of the last frame
    float fallSpeed_ = 0;
};
