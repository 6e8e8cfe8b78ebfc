#pragma once
// What happened to a bike since the last look, told from its state frame by frame: the one place that
// decides when a stunt counts as landed or a wreck began, for the sounds and the awards alike.
class DirtBikeController;

class BikeMoments {
public:
    struct Seen {
        bool wrecked = false;  ///< the bike went down (its body hidden for the wreck)
        bool respawned = false;  ///< it is back on the track after a wreck
        bool boostStarted = false;
        bool stuntStarted = false;
        /// The first touchdown after a stunt that ended in the air, without a wreck between.
        bool stuntLanded = false;
        /// Back on the ground after `airborne` seconds in the air, falling at `fallSpeed` units/s.
        bool touchedDown = false;
        float airborne = 0;
        float fallSpeed = 0;
    };
    /// Looks at the bike after `dt` seconds of game time. The first look only learns its state and
    /// tells nothing.
    Seen look(const DirtBikeController& bike, float dt);

private:
    bool seen_ = false;
    bool riding_ = true, grounded_ = true, boosting_ = false, stunting_ = false;
    bool stuntToLand_ = false;  // a stunt ended in the air: its touchdown is a landing
    float airborne_ = 0, lastAirborne_ = 0;  // seconds in the air now, and as of the last look
    float fallSpeed_ = 0;
};
