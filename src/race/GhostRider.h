#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FoundBehaviour.h"
#include "race/GhostRun.h"

class DirtBikeController;

/// The parts of a drawn bike that the ghost moves (built by the scene set-up from the game's art).
struct GhostFigure {
    eng::SceneObject* root = nullptr;
    eng::SceneObject* frontWheel = nullptr;
    eng::SceneObject* rearWheel = nullptr;
    eng::SceneObject* fork = nullptr;  // origin at the front axle
    eng::SceneObject* swingArm = nullptr;  // local +x toward the rear axle
};

/// The ghost of the player's best run. When the race starts it loads the best run of this level and
/// mode (unless the ghost is switched off) and moves a translucent copy of that run's bike, with its
/// rider, through the recorded poses, one a physics step, beside the racers: drawn only, with no body,
/// and not a racer (neither on the rank board nor on the route map). All race long it records the
/// player's bike the same way, and at the player's finish a faster time than the kept one replaces it.
class GhostRider : public eng::Behaviour {
    ENGINE_BEHAVIOUR(GhostRider)
public:
    /// How opaque the ghost is drawn.
    static constexpr float kOpacity = 0.4f;
    /// Its depth: between the player's lane (0) and the first computer rider's (2).
    static constexpr float kDepth = 1.0f;

    /// Whether a ghost rides in this race.
    bool ghostRiding = false;
    /// The time of the run the ghost rides (0 without one).
    float ghostTime = 0;
    /// Physics steps since the start.
    int step = 0;
    /// Whether this race's run was kept as the new best.
    bool newBest = false;
    /// The track's key in the ghost store (set by the scene set-up for a player's level); empty: the
    /// built-in level the race picks (`GhostStore::levelKey`).
    std::string trackKey;
    /// False for a level that has no place in the store (a level file, so also the editor's test ride):
    /// no run is ridden or kept.
    bool keepsRuns = true;
    /// Builds the drawn bike `look` under a root of its own. // not inspected: set by the scene set-up
    std::function<GhostFigure(eng::World&, int look)> buildFigure;

    void onFrame() override;
    void onPhysicsStep() override;

    const GhostRun& recorded() const { return run_; }
    const GhostFigure& figure() const { return figure_; }

    void inspect(eng::Inspector& in) override;

private:
    /// The player's bike controller, or nullptr before the race has one.
    DirtBikeController* playerBike();
    void prepare();
    void record();
    void finish();
    void show(const GhostPose& p);

    eng::FoundBehaviour<DirtBikeController> player_;
    bool prepared_ = false, finished_ = false;
    GhostRun ghost_;  // the best run, ridden
    GhostRun run_;  // this race's run, recorded
    GhostFigure figure_;
};
