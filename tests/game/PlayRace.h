#pragma once
// A race played as a player plays it: the scene loaded as a standalone start, the countdown run out,
// keys and buttons held and let go through the test driver, time advanced in frames of 1/60 s.
// Watchers are behaviours that look at the race after every frame's updates and timed calls.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

namespace test {

/// Runs `each` in every late frame update (after the frame's physics steps, frame updates and
/// timed calls), so it sees what the frame's picture shows.
class LateFrameWatch : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LateFrameWatch)
public:
    std::function<void()> each;
    void onLateFrame() override {
        if (each) each();
    }
};

struct PlayRace {
    GameRun run;

    /// Loads the race (level from 1, bike 0) with the help picture already seen.
    void race(Mode mode, int level = 1) {
        run.race(mode, level, 0);
        frames(1);
    }
    eng::Driver& d() { return run.d(); }
    void frames(int n) { d().frames(n); }
    void advance(double seconds) { d().advance(seconds); }
    double now() { return run.engine().time().time(); }

    /// Plays on until the countdown has started the race.
    void untilStart() {
        for (int i = 0; i < 600 && !started(); ++i) frames(1);
        ASSERT_TRUE(started()) << "the countdown never started the race";
    }
    bool started() { return RaceManager::_instance.exists() && RaceManager::_instance->isRaceStarted; }

    /// Plays frames until `done` holds; false when it still does not after `seconds`.
    template <class F>
    bool playUntil(F done, double seconds) {
        const int limit = int(seconds * 60.0);
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    void keyDown(const std::string& key) {
        std::string err;
        ASSERT_TRUE(d().keyDown(key, err)) << err;
    }
    void keyUp(const std::string& key) {
        std::string err;
        ASSERT_TRUE(d().keyUp(key, err)) << err;
    }
    /// Down in one frame, up in the next.
    void press(const std::string& key) {
        std::string err;
        ASSERT_TRUE(d().key(key, err)) << err;
    }
    void hold(const std::string& target) {
        std::string err;
        ASSERT_TRUE(d().hold(target, err)) << err;
    }
    void release(const std::string& target) {
        std::string err;
        ASSERT_TRUE(d().release(target, err)) << err;
    }

    /// A watcher that runs `each` after every frame from now on.
    void watch(std::function<void()> each) {
        run.engine().world().create("Watch")->add<LateFrameWatch>()->each = std::move(each);
    }

    GameManager& gm() { return *GameManager::_instance.get(); }
    RaceManager& race() { return *RaceManager::_instance.get(); }
    DirtBikeController& player() { return *gm().currentPlayerBike->get<DirtBikeController>(); }
    DirtBikeController& rider(int k) { return *race().currentAiBikes.at(size_t(k))->get<DirtBikeController>(); }
    static const std::string& nameOf(DirtBikeController& bike) { return bike.object().get<BikeManDetails>()->name; }
    bool finished(DirtBikeController& bike) {
        for (auto& n : race().rank)
            if (n == nameOf(bike)) return true;
        return false;
    }
    float finishX() { return run.engine().world().find("FinishLine")->position().x; }
};

/// The turn of an object about z, from -180 to 180 degrees (positive: front up).
inline float pitchOf(const eng::SceneObject& o) {
    float z = o.eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

/// Counts the wrecks of one bike (a new set of wreck pieces) and notes where its chassis was at each.
struct WreckLog {
    struct Wreck {
        double at;
        glm::vec3 where;
    };
    std::vector<Wreck> wrecks;
    eng::Handle<eng::SceneObject> lastPiece;  // reads empty once that piece is gone
    void look(DirtBikeController& bike, double now) {
        eng::SceneObject* piece = bike.instantiatedBikeBody.get();
        if (piece && piece != lastPiece.get()) wrecks.push_back({now, bike.object().position()});
        lastPiece = piece;
    }
};

}  // namespace test
