#pragma once
// The engine: owns the world, time, scheduler, random generator, resources, the registered scenes and
// the modules, and runs one frame in the fixed order written in Engine::frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

class Engine {
public:
    using SceneBuilder = std::function<void()>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process (the most recently constructed one still alive).
    static Engine& current();
    static bool exists();

    World& world() { return *world_; }
    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }

    // ---- scenes ----
    /// Registers a scene; its build index is the registration order (the first is index 0).
    void registerScene(const std::string& name, SceneBuilder builder);
    /// Requests a load at the end of the current frame. False (with a log line) if no such scene.
    bool loadScene(const std::string& name);
    bool loadScene(int buildIndex);
    /// Loads at once (outside a frame: the first scene, tests). False if no such scene.
    bool loadSceneNow(const std::string& name);
    bool hasScene(const std::string& name) const;
    std::optional<std::string> sceneNameAt(int buildIndex) const;
    const std::string& sceneName() const { return sceneName_; }
    int sceneBuildIndex() const;
    /// Hooks that run right after every scene build (before the scene's creation steps).
    void addSceneBuiltHook(std::function<void(const std::string&)> fn) { builtHooks_.push_back(std::move(fn)); }

    // ---- modules ----
    /// Adds a module the caller owns (it must outlive the engine). Modules run by their slot.
    void addModule(Module* m);
    /// Adds a module the engine owns; owned modules are destroyed after the world.
    template <class M>
    M& addModule(std::unique_ptr<M> m) {
        M& ref = *m;
        addModule(static_cast<Module*>(m.get()));
        owned_.push_back(std::move(m));
        return ref;
    }
    void removeModule(Module* m);
    /// The first module of type M (or derived), or nullptr. Frame steps ask for modules every frame:
    /// the answer is kept per type until a module is added or removed.
    template <class M>
    M* module() const {
        const size_t id = detail::moduleTypeId<M>();
        if (id < moduleCache_.size() && moduleCache_[id].known) return static_cast<M*>(moduleCache_[id].module);
        M* found = nullptr;
        for (auto* m : modules_)
            if ((found = dynamic_cast<M*>(m))) break;
        if (id >= moduleCache_.size()) moduleCache_.resize(id + 1);
        moduleCache_[id] = {found, true};
        return found;
    }

    /// Runs one frame of `realSeconds` of real time.
    void frame(double realSeconds);
    /// A scene set-up that cannot build (missing or broken data) stops the run with one message; the
    /// application prints it and exits with code 2.
    void abortScene(const std::string& message);
    const std::string& sceneError() const { return sceneError_; }
    // ---- suspension ----
    /// While any holder keeps the world suspended (a platform overlay such as a full-screen ad), a
    /// frame runs only the modules' input stage, their suspendedFrame step, drawing and the end of the
    /// frame: no first-frame step, physics step, frame update, timed call, routine, animation or tween
    /// runs, and neither game nor unscaled time moves (realTime does); a scene load asked for waits
    /// too, and happens before the first frame that runs again. Takes effect from the next frame (a
    /// load due at the end of this one waits already); holding twice is holding once.
    void suspendWorld(const void* holder);
    void resumeWorld(const void* holder);
    bool worldSuspended() const { return !suspendedBy_.empty(); }
    /// Whether the frame running now (or the last one, between frames) ran suspended.
    bool frameSuspended() const { return frameSuspended_; }

    /// Asks the application loop to end after this frame.
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void performLoad(const std::string& name);
    void suspendedFrame(double realSeconds);
    void validateWorld();

    Time time_;
    Random random_;
    Scheduler scheduler_;
    Resources resources_;
    std::unique_ptr<World> world_;
    std::vector<Module*> modules_;
    struct CachedModule {
        void* module = nullptr;  // the M* found, for the type of this slot
        bool known = false;
    };
    mutable std::vector<CachedModule> moduleCache_;  // by detail::moduleTypeId
    std::vector<std::unique_ptr<Module>> owned_;
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::vector<std::function<void(const std::string&)>> builtHooks_;
    std::string sceneName_;
    std::optional<std::string> pendingLoad_;
    double physicsAccumulator_ = 0;
    std::vector<const void*> suspendedBy_;
    bool frameSuspended_ = false;
    /// A requested load that an overlay held back: it happens first thing in the next frame that runs.
    bool loadHeld_ = false;
    bool quit_ = false;
    std::string sceneError_;
    Engine* previous_ = nullptr;
};

/// Shorthand for the current engine.
inline Engine& engine() { return Engine::current(); }

}  // namespace eng
