/*
 * Records the player's bike in the physics steps of a started race and, when the store holds a
 * best run, moves a drawn copy of a bike through that run's poses in step with it. The frame
 * callback waits for the player's bike, then prepares once: it labels the new run, loads the best
 * one and sets the ghost at its first pose. Each racing step then adds a pose, checks for the
 * finish and advances the counter that picks the ghost's pose. Either callback may notice the
 * finish, and the first to do so offers the run to the store.
 */
#include "race/GhostRider.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "bike/DirtBikeController.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/PoseBlend.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/GhostStore.h"
#include "race/RaceRequest.h"
#include "race/RaceManager.h"

namespace {
// Takes off at most one turn: 350 becomes -10, while 180 stays 180.
float signedDegrees(float d) { return d > 180.0f ? d - 360.0f : d; }

// Index of the current bike in the garage list, from 0; a bike that is not listed counts as 0.
int lookOf(const GameManager& gm) {
    for (size_t i = 0; i < gm.playerBikes.size(); ++i)
        if (gm.playerBikes[i].get() == gm.currentPlayerBike.get()) return int(i);
    return 0;
}
}  // namespace

void GhostRider::inspect(eng::Inspector& in) {
    in("ghostRiding", ghostRiding);
    in("ghostTime", ghostTime);
    in("step", step, {0, double(GhostRun::kMaxPoses)});
    in("newBest", newBest);
    in("trackKey", trackKey);
    in("keepsRuns", keepsRuns);
}

void GhostRider::prepare() {
    prepared_ = true;
    auto* gm = GameManager::_instance.get();
    run_.level = gm->levelNumber;
    run_.mode = gm->PlayVs;
    run_.bike = lookOf(*gm);
    if (trackKey.empty()) trackKey = GhostStore::levelKey(run_.level);
    // The new run is already labelled here, so these early returns give up only the ghost and
    // recording still goes on.
    if (!keepsRuns || !GhostStore::enabled() || !buildFigure) return;
    auto best = GhostStore::load(trackKey, run_.mode);
    if (!best || best->poses.empty()) return;
    ghost_ = std::move(*best);
    figure_ = buildFigure(eng::engine().world(), ghost_.bike);
    if (!figure_.root) return;
    std::vector<eng::Drawable*> parts;
    figure_.root->getAllInChildren<eng::Drawable>(parts, true);
    for (auto* d : parts) d->opacity = kOpacity;
    // Posed once a physics step, like the bodies it replays: drawn blended between its steps as they are.
    if (auto* blend = eng::PoseBlend::current())
        for (auto* part : {figure_.root, figure_.frontWheel, figure_.rearWheel, figure_.fork, figure_.swingArm})
            if (part) blend->track(*part);
    ghostRiding = true;
    ghostTime = ghost_.time;
    show(ghost_.poses.front());
}

DirtBikeController* GhostRider::playerBike() {
    if (!GameManager::_instance.exists()) return nullptr;
    return player_.on(GameManager::_instance->currentPlayerBike.get());
}

void GhostRider::onFrame() {
    // The race controller picks the level and bike before its first frame; the ghost waits at the
    // grid from then on.
    if (!prepared_ && playerBike()) prepare();
    if (prepared_ && !finished_) finish();
}

void GhostRider::onPhysicsStep() {
    // Steps count from the start of the race, in the recorded race as in this one.
    if (!prepared_ || !RaceManager::_instance.exists() || !RaceManager::_instance->isRaceStarted) return;
    if (!finished_) {
        // Recording comes first so that the run offered at the finish includes this step's pose.
        record();
        finish();
    }
    // The first step records pose 0 and then shows the ghost's pose 1, since prepare has already
    // shown pose 0. A run of 300 poses shows its last at step 299 and is hidden at step 300.
    ++step;
    // The pose the best run had after this step.
    if (ghostRiding) {
        if (size_t(step) < ghost_.poses.size())
            show(ghost_.poses[size_t(step)]);
        else if (figure_.root && figure_.root->activeSelf())
            figure_.root->setActive(false);  // past its finish the ghost is gone
    }
}

void GhostRider::record() {
    auto* bike = playerBike();
    auto* front = bike ? bike->frontwheel.get() : nullptr;
    auto* rear = bike ? bike->backwheel.get() : nullptr;
    if (!bike || !front || !rear || run_.poses.size() >= GhostRun::kMaxPoses) return;
    const eng::SceneObject& chassis = bike->object();
    GhostPose p;
    p.position = glm::vec2(chassis.position());
    p.angle = signedDegrees(chassis.eulerZ());
    p.front = glm::vec2(chassis.inverseTransformPoint(front->object().position()));
    p.rear = glm::vec2(chassis.inverseTransformPoint(rear->object().position()));
    // Relative to the chassis, because show applies it as a local angle under the root. It may
    // pass 180: a wheel at 170 on a chassis at -170 gives 340, the same rotation as -20.
    p.frontSpin = signedDegrees(front->object().eulerZ()) - p.angle;
    p.rearSpin = signedDegrees(rear->object().eulerZ()) - p.angle;
    auto* body = bike->bikeBody.get();
    p.visible = !body || body->activeSelf();
    run_.poses.push_back(p);
}

void GhostRider::finish() {
    auto* bike = playerBike();
    if (!bike || !bike->reachedFinish || run_.poses.empty()) return;
    // Set before the details are looked up, so a bike without them ends its recording with no run
    // offered.
    finished_ = true;
    auto* details = bike->object().get<BikeManDetails>();
    if (!details) return;
    run_.time = details->currentTime;
    newBest = keepsRuns && GhostStore::offer(trackKey, run_);
}

void GhostRider::show(const GhostPose& p) {
    auto* root = figure_.root;
    if (!root) return;
    if (root->activeSelf() != p.visible) root->setActive(p.visible);
    if (!p.visible) return;
    root->setPosition({p.position, kDepth});
    root->setEulerAngles({0, 0, p.angle});
    auto place = [](eng::SceneObject* wheel, glm::vec2 at, float spin) {
        if (!wheel) return;
        wheel->setLocalPosition({at, wheel->localPosition().z});
        wheel->setLocalEulerAngles({0, 0, spin});
    };
    place(figure_.frontWheel, p.front, p.frontSpin);
    place(figure_.rearWheel, p.rear, p.rearSpin);
    // The fork and swing arm follow the wheels as the bike's own do.
    if (auto* fork = figure_.fork; fork && figure_.frontWheel)
        fork->setPosition({glm::vec2(figure_.frontWheel->position()), fork->position().z});
    // Uses world positions, so the root and wheels must be placed first. An axle 1 right of and 1
    // below the arm's origin gives -45 degrees.
    if (auto* arm = figure_.swingArm; arm && figure_.rearWheel) {
        const glm::vec3 a = arm->position(), r = figure_.rearWheel->position();
        arm->setEulerAngles({0, 0, glm::degrees(std::atan2(r.y - a.y, r.x - a.x))});
    }
}
