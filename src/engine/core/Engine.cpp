#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : scheduler_(time_), world_(std::make_unique<World>(*this)) {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // The world goes first, while the modules its behaviours talk to (and the world itself) still exist.
    for (auto* m : modules_) m->engineClosing();
    world_->destroyAll();
    world_.reset();
    scheduler_.clear();
    // Each module leaves the list before it goes: one destroyed later never finds it.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
        removeModule(it->get());
        it->reset();
    }
    if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) {
        log().critical("no engine exists");
        std::abort();
    }
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::addModule(Module* m) {
    // After every module of the same or an earlier slot: the slot, not the install order, places it.
    auto at = std::upper_bound(modules_.begin(), modules_.end(), m,
                               [](const Module* a, const Module* b) { return a->slot() < b->slot(); });
    modules_.insert(at, m);
    moduleCache_.clear();
}

void Engine::removeModule(Module* m) {
    modules_.erase(std::remove(modules_.begin(), modules_.end(), m), modules_.end());
    moduleCache_.clear();
}

// ---- scenes ----

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.first == name) {
            s.second = std::move(builder);
            return;
        }
    scenes_.emplace_back(name, std::move(builder));
}

bool Engine::hasScene(const std::string& name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

std::optional<std::string> Engine::sceneNameAt(int i) const {
    if (i < 0 || size_t(i) >= scenes_.size()) return std::nullopt;
    return scenes_[size_t(i)].first;
}

int Engine::sceneBuildIndex() const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].first == sceneName_) return int(i);
    return -1;
}

bool Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log().error("no such scene: '{}'", name);
        return false;
    }
    pendingLoad_ = name;
    return true;
}

bool Engine::loadScene(int buildIndex) {
    auto n = sceneNameAt(buildIndex);
    if (!n) {
        log().error("no scene with build index {}", buildIndex);
        return false;
    }
    return loadScene(*n);
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!hasScene(name)) {
        log().error("no such scene: '{}'", name);
        return false;
    }
    performLoad(name);
    return true;
}

void Engine::performLoad(const std::string& name) {
    pendingLoad_.reset();
    for (auto* m : modules_) m->sceneUnloading();
    world_->clearForLoad();
    sceneName_ = name;
    physicsAccumulator_ = 0;
    time_.stepFraction_ = 0;
    SceneBuilder builder;
    for (auto& s : scenes_)
        if (s.first == name) builder = s.second;
    world_->beginBuild();
    builder();
    if (!sceneError_.empty()) {
        // Nothing half-built is left running: the set-up said why it stopped.
        world_->building_ = false;
        world_->clearForLoad();
        return;
    }
    for (auto& h : builtHooks_) h(name);
    // Creation and activation of every object of the scene, before any first-frame step.
    world_->endBuild();
    for (auto* m : modules_) m->sceneLoaded();
}

void Engine::abortScene(const std::string& message) {
    if (sceneError_.empty()) sceneError_ = message;
    quit_ = true;
}

// ---- suspension ----

void Engine::suspendWorld(const void* holder) {
    if (std::find(suspendedBy_.begin(), suspendedBy_.end(), holder) == suspendedBy_.end())
        suspendedBy_.push_back(holder);
}

void Engine::resumeWorld(const void* holder) { std::erase(suspendedBy_, holder); }

// ---- the frame ----

void Engine::frame(double realSeconds) {
    if (!(realSeconds >= 0)) realSeconds = 0;
    realSeconds = std::min(realSeconds, Time::kMaxFrame);
    time_.realTime_ += realSeconds;
    frameSuspended_ = worldSuspended();
    if (frameSuspended_) {
        if (pendingLoad_) loadHeld_ = true;
        suspendedFrame(realSeconds);
        return;
    }
    // A load that waited under an overlay happens first, so the scene it replaces ran no further
    // frame than it had when the load was asked for. Any other load keeps its place at the frame's end.
    if (pendingLoad_ && loadHeld_) performLoad(*pendingLoad_);
    loadHeld_ = false;
    time_.unscaledDelta_ = realSeconds;
    time_.delta_ = realSeconds * time_.scale_;
    time_.unscaledTime_ += realSeconds;
    time_.time_ += time_.delta_;
    ++time_.frame_;

    for (auto* m : modules_) m->beginFrame();
    world_->runFirstFrameSteps();

    physicsAccumulator_ += time_.delta_;
    // Bounded catch-up: the clamp above keeps this to a handful of steps.
    int steps = 0;
    while (physicsAccumulator_ >= Time::kFixedStep - 1e-9 && steps < 16) {
        time_.inPhysics_ = true;
        world_->runPhysicsSteps();
        for (auto* m : modules_) m->physicsStep(Time::kFixedStep);
        time_.inPhysics_ = false;
        physicsAccumulator_ -= Time::kFixedStep;
        ++steps;
    }
    if (steps == 16) physicsAccumulator_ = 0;
    time_.stepFraction_ = std::clamp(physicsAccumulator_ / Time::kFixedStep, 0.0, 1.0 - 1e-9);

    world_->runFrameSteps();
    for (auto* m : modules_) m->afterFrameSteps();
    scheduler_.runDue();
    world_->runLateFrameSteps();
    for (auto* m : modules_) m->afterLateFrame();
    for (auto* m : modules_) m->draw();
    world_->flushDestroys();
    for (auto* m : modules_) m->endFrame();
    // A load asked for in the frame an overlay came up in waits under it with the rest of the world.
    if (pendingLoad_) {
        if (worldSuspended())
            loadHeld_ = true;
        else
            performLoad(*pendingLoad_);
    }
    validateWorld();
}

// The world stands still under an overlay: only what shows the overlay and feeds it input runs.
void Engine::suspendedFrame(double realSeconds) {
    time_.unscaledDelta_ = 0;
    time_.delta_ = 0;
    for (auto* m : modules_) m->beginFrame();
    for (auto* m : modules_) m->suspendedFrame(realSeconds);
    for (auto* m : modules_) m->draw();
    world_->flushDestroys();
    for (auto* m : modules_) m->endFrame();
    // A scene load asked for now waits too: it happens at the end of the first frame that runs again.
    validateWorld();
}

void Engine::validateWorld() {
#ifdef DR_VALIDATE_WORLD
    // The sanitizer build checks the world's indices after every frame, so a fault shows where it starts.
    if (auto faults = world_->validate(); !faults.empty()) {
        for (auto& f : faults) log().critical("world check after frame {}: {}", time_.frame_, f);
        std::abort();
    }
#endif
}

}  // namespace eng
