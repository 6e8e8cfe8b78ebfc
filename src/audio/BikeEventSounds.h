#pragma once
// The sounds of what happens to a bike in the race, heard by watching it each frame (the bike itself
// plays only its own wreck): for the player's bike the booster, a stunt starting, a stunt landed (the
// first touchdown after a stunt that ended in the air without a wreck), a landing thud after time in
// the air (louder for a harder landing) and the respawn after a wreck; for a computer rider its wreck,
// fainter with its distance from the camera and panned by its side of it. All are race cues
// (GameSounds.h) on the one-shot player.
#include "bike/BikeMoments.h"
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
    void player(const BikeMoments::Seen& seen);
    void rider(const BikeMoments::Seen& seen);
    DirtBikeController* bike() const;

    mutable eng::Handle<DirtBikeController> bike_;
    BikeMoments moments_;
};
