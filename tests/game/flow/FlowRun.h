#pragma once
// A race driven in frames of exactly one physics step (0.02 s of game time at time scale 1), with the
// handles the race-flow tests read.
#include <string>

#include <gtest/gtest.h>

#include "../RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "bike/StuntsHandler.h"
#include "engine/physics2d/Physics2D.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

namespace test {

struct FlowRun {
    GameRun run;

    /// Loads the race; `skipHelp` as GameRun::race. Records the load time as t0.
    void race(Mode mode, int level = 1, bool skipHelp = true) {
        run.race(mode, level, 0, skipHelp);
        t0 = now();
    }
    double now() { return run.engine().time().time(); }
    /// One frame of 0.02 s (one physics step at time scale 1).
    void step() { run.engine().frame(0.02); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    /// Runs frames of 0.02 s until game time reaches t0 + seconds.
    void until(double seconds) {
        while (now() < t0 + seconds - 1e-9) step();
    }
    /// Runs frames until `done` holds, for at most `limit` frames; false when it never did.
    template <class F>
    bool stepUntil(F done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    /// Starts the race at once instead of waiting for the countdown.
    void start() {
        std::string err;
        ASSERT_TRUE(run.d().call("RaceManager.StartRace", {}, err)) << err;
    }
    /// A one-player race on level 1, started at once, after `settle` steps of the released bikes.
    void startedRace(int settle) {
        race(Mode::onePlayer);
        steps(2);
        start();
        steps(settle);
    }
    void hold(const std::string& target) {
        std::string err;
        ASSERT_TRUE(run.d().hold(target, err)) << err;
    }
    void release(const std::string& target) {
        std::string err;
        ASSERT_TRUE(run.d().release(target, err)) << err;
    }
    void keyDown(const std::string& key) {
        std::string err;
        ASSERT_TRUE(run.d().keyDown(key, err)) << err;
    }
    void keyUp(const std::string& key) {
        std::string err;
        ASSERT_TRUE(run.d().keyUp(key, err)) << err;
    }

    GameManager& gm() { return *GameManager::_instance.get(); }
    DirtBikeController& player() { return *gm().currentPlayerBike->get<DirtBikeController>(); }
    StuntsHandler& playerStunts() { return *gm().currentPlayerBike->get<StuntsHandler>(); }
    DirtBikeController& rider(int k) {
        return *RaceManager::_instance->currentAiBikes.at(size_t(k))->get<DirtBikeController>();
    }
    /// The ground's height under x (a ray from high above).
    float groundAt(float x) {
        auto hit = eng::Physics2D::current()->raycast({x, 200}, {0, -1}, 400);
        return hit ? hit->point.y : 0.0f;
    }
    double t0 = 0;
};

}  // namespace test
