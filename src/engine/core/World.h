#pragma once
// The world: every live scene object and behaviour, their lifecycle, the frame-step lists, search,
// deferred destruction and instantiation. One world per engine; a scene load replaces its contents
// except the roots that survive loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

class Engine;

class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Creates an active object under `parent` (or as a root). During a scene build its behaviours
    /// wait for the build to end before their creation steps run. Under a detached parent (a template
    /// being built) the object joins the template and no lifecycle runs.
    SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

    /// Marks an object (and everything below it) for destruction at the end of the frame.
    void destroy(SceneObject* obj);
    /// Destroys after `delay` seconds of game time.
    void destroy(SceneObject* obj, double delay);
    /// Marks one behaviour for destruction at the end of the frame.
    void destroy(Behaviour* b);
    /// Destroys at once, running deactivation and destruction steps now.
    void destroyImmediate(SceneObject* obj);

    /// Copies an object tree (behaviours with their fields; references into the tree are remapped to
    /// the copies) under `parent` at a world pose, then runs the copies' creation and activation.
    SceneObject* instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject* instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                             SceneObject* parent = nullptr);
    /// Copies a tree detached from the world (for templates); no lifecycle runs.
    static std::shared_ptr<SceneObject> cloneDetached(const SceneObject& original);
    /// A detached object (for templates); no lifecycle runs on it or below it.
    static std::shared_ptr<SceneObject> createDetached(const std::string& name);

    // ---- search (active objects only, as scene searches do) ----
    /// By path from a root ("Canvas/MainMenu/Play") or, without '/', by name anywhere.
    SceneObject* find(const std::string& nameOrPath) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    template <class T>
    T* findOfType() const {
        for (auto& r : roots_)
            if (auto* t = r->getInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAllOfType() const {
        std::vector<T*> out;
        for (auto& r : roots_) r->getAllInChildren<T>(out, false);
        return out;
    }
    /// The first live behaviour with the type name, searching inactive objects too when asked.
    Behaviour* findByTypeName(const std::string& type, bool includeInactive = false, int nth = 0) const;
    /// Searches inactive objects too.
    SceneObject* findAny(const std::string& nameOrPath, int nth = 0) const;
    /// Every object, depth first, roots in order.
    void forEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive = true) const;

    // ---- driven by the engine's frame ----
    void runFirstFrameSteps();
    void runFrameSteps();
    void runLateFrameSteps();
    void runPhysicsSteps();
    void flushDestroys();
    /// Destroys every root that does not survive loads, at once.
    void clearForLoad();
    /// Destroys every root, survivors too, at once (engine shutdown).
    void destroyAll();
    /// Brackets a scene build: lifecycle waits until endBuild, which creates and activates everything.
    void beginBuild();
    void endBuild();
    bool building() const { return building_; }

    /// Checks the world's index structures against the objects they index: the object tree (parents,
    /// owners, world pointers), the list of created behaviours, the frame-pass lists and the active
    /// cameras. One line per fault found; empty when they agree. The sanitizer build runs it after
    /// every frame.
    std::vector<std::string> validate() const;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Engine;
    void attachChild(SceneObject* parent, std::shared_ptr<SceneObject> child);
    std::shared_ptr<SceneObject> detach(SceneObject* obj);
    void adopt(SceneObject* obj);  // sets world_ below obj
    void onBehaviourAttached(Behaviour* b);
    void activateTree(SceneObject* obj);
    void runActivation(const std::vector<std::shared_ptr<SceneObject>>& objs);
    void deactivateTree(SceneObject* obj);
    void activateBehaviour(Behaviour* b);
    void deactivateBehaviour(Behaviour* b);
    void refreshRunnable(Behaviour* b);
    void destroyNow(SceneObject* obj);
    void destroyBehaviourNow(Behaviour* b);
    void unlist(Behaviour* b);
    void compact();
    template <class Fn>
    void forRunnable(Pass pass, Fn&& fn);
    void listForSteps(Behaviour* b);

    static std::shared_ptr<SceneObject> cloneTree(const SceneObject& src,
                                                  std::map<const Object*, std::shared_ptr<Object>>& table,
                                                  std::vector<Behaviour*>& clones);
    struct Delayed {
        std::weak_ptr<Object> target;
        double due;
    };

    Engine& engine_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::vector<Behaviour*> live_;  // created behaviours in creation order; null slots are compacted
    std::vector<std::weak_ptr<Behaviour>> pendingStart_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    std::vector<Delayed> delayed_;
    bool building_ = false;
    int iterating_ = 0;
    size_t holes_ = 0;
    std::vector<Behaviour*> steps_[kPassCount];  // per pass: the behaviours whose class has its step
    size_t stepHoles_[kPassCount] = {0, 0, 0};
};

}  // namespace eng
