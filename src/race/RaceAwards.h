#pragma once
#include "bike/BikeMoments.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "progress/Awards.h"
#include "ui/AwardBadge.h"

class DirtBikeController;

/// The awards' eyes in a race: it watches the player's bike for wrecks and landed stunts, judges the
/// winning margin once the player has won, and hears the result page's decision; every award that is
/// reached then is stored and shown on the badge. One per race scene.
class RaceAwards : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RaceAwards)
public:
    static inline eng::InstanceRef<RaceAwards> _instance;
    eng::Handle<AwardBadge> badge;
    /// The levels and bikes of the game, for the "every ..." awards (set by the race's set-up).
    Awards::Sizes sizes;

    void onCreate() override { _instance = this; }
    void onFrame() override;
    /// The result page's decision: a counted race without a wreck is a clean race; then every award
    /// reached by the race (its record, its coins, ...) is earned.
    void AfterResult(bool counted);
    /// Stores every award reached and shows a badge for each.
    void Award();

    int wrecks() const { return wrecks_; }
    int stuntsLanded() const { return stunts_; }
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<RaceAwards>& t);

private:
    DirtBikeController* playerBike() const;
    void judgeMargin(float dt);
    BikeMoments moments_;
    eng::Handle<DirtBikeController> watched_;
    int wrecks_ = 0, stunts_ = 0;
    bool marginJudged_ = false;
    float sinceWin_ = 0;
};
