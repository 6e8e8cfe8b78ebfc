#pragma once
// A computer rider alone on a level: the two-racer grid with the player's bike left standing at the
// start (nobody touches its buttons; bikes do not collide with each other), the rider's skill set by
// the test, the race run in bare physics steps until the rider crosses the finish or time runs out.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "engine/physics2d/RigidBody2D.h"
#include "race/BikeManDetails.h"
#include "race/RaceManager.h"

namespace test {

struct SoloResult {
    bool finished = false;
    float time = 0;  ///< the rider's recorded finish time (its race clock)
    float x = 0, y = 0;  ///< where the rider was when the race stopped
    float finishX = 0;
    int reversals = 0;  ///< physics steps spent backing off
    float slowTime = 0;  ///< the rider's stuck count at the end (slow ground time not yet backed off)
};

/// Races rider `difficulty` (0..3) alone on `level` for at most `limit` seconds of game time.
/// `settleSteps` physics steps pass on the grid before the start, so runs differ in the bikes' settling.
inline SoloResult raceAlone(GameRun& run, int level, int difficulty, float limit, int settleSteps) {
    SoloResult r;
    run.race(Mode::twoPlayers, level, 0);
    run.d().frames(3);  // first frame, then the grid's timed call
    auto* race = RaceManager::_instance.get();
    if (!race || race->currentAiBikes.empty() || !race->currentAiBikes[0]) return r;
    auto* rider = race->currentAiBikes[0].get();
    auto* bike = rider->get<DirtBikeController>();
    auto* details = rider->get<BikeManDetails>();
    bike->difficulty = DirtBikeController::Difficulty(difficulty);
    if (auto* finish = run.engine().world().find("FinishPoint")) r.finishX = finish->position().x;
    for (int i = 0; i < settleSteps; ++i) run.engine().frame(0.02);
    race->StartRace();
    const int steps = int(limit / 0.02f);
    // DR_SOLO_TRACE=1 prints the rider's state every second, for tuning the tracks and riders.
    const bool trace = std::getenv("DR_SOLO_TRACE") != nullptr;
    for (int s = 0; s < steps && race->rank.empty(); ++s) {
        run.engine().frame(0.02);
        r.reversals += bike->_vertical < 0;
        if (trace && s % 50 == 0) {
            glm::vec3 p = rider->position();
            glm::vec2 v = bike->body->velocity();
            std::printf("  t %5.1f x %7.1f y %6.1f rot %5.0f v %5.1f %5.1f ground %d throttle %5.2f stuck %.2f\n",
                        0.02 * s, p.x, p.y, rider->eulerAngles().z, v.x, v.y, bool(bike->rayHit_back), bike->_vertical,
                        bike->aiStruckedCount);
        }
    }
    r.finished = !race->rank.empty() && race->rank.front() == details->name;
    r.time = r.finished ? race->racersTimeOfComplete.front() : details->currentTime;
    r.slowTime = bike->aiStruckedCount;
    r.x = rider->position().x;
    r.y = rider->position().y;
    return r;
}

}  // namespace test
