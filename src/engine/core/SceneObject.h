#pragma once
// A scene object: name, tag, active flag, parent and ordered children, a transform, and behaviours.
// The world owns root objects; an object owns its children and behaviours.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

class World;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    /// Layer 0..31: cameras draw and ray casts hit the layers in their masks.
    int layer = 0;
    /// A root that survives scene loads.
    bool survivesLoad = false;

    // ---- hierarchy ----
    SceneObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    /// The child at `i`, or nullptr when out of range.
    SceneObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// The first direct child named `n` (active or not), or nullptr.
    SceneObject* childNamed(const std::string& n) const;
    /// Finds a descendant by a slash-separated path of names relative to this object.
    SceneObject* findPath(const std::string& path) const;
    /// Moves the object under `p` (nullptr: to the world's roots), keeping its world pose when asked.
    void setParent(SceneObject* p, bool keepWorldPose = true);
    /// The path of names from the root, joined by '/'.
    std::string path() const;
    World* world() const { return world_; }
    /// Whether `o` is this object or below it.
    bool isAncestorOf(const SceneObject* o) const;

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs creation (first time) and activation of the behaviours below that become active;
    /// deactivating runs their deactivation and stops their routines.
    void setActive(bool on);

    // ---- transform (local, and world through the parents) ----
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        posed();
    }
    void setLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        posed();
    }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        posed();
    }
    /// Changes whenever this object's local position, rotation or scale is set (even to the same value)
    /// and at no other time: a caller that noted it after writing a pose can tell whether anyone else
    /// has set one since.
    uint64_t localPoseTick() const { return posedAt_; }
    /// The latest local pose tick handed out to any object: noted beside a world pose read now, it lets
    /// poseSetSince tell later whether that world pose may have changed.
    static uint64_t latestPoseTick() { return poseTicks_; }
    /// Whether this object or one above it had its local pose set after `tick`, or the hierarchy's
    /// count is no longer `hierarchy` (always true for a tick of 0).
    bool poseSetSince(uint64_t tick, uint64_t hierarchy) const { return !keptHolds(tick, hierarchy); }
    /// Euler angles in degrees (x, y, z), applied z, then x, then y as the editor convention does.
    glm::vec3 localEulerAngles() const;
    /// localEulerAngles().z alone (the same value), for the turn in the plane read every step.
    float localEulerZ() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    /// eulerAngles().z alone (the same value).
    float eulerZ() const;
    void setEulerAngles(const glm::vec3& degrees);
    /// The product of the scales up the hierarchy (exact without rotated non-uniform parents).
    glm::vec3 lossyScale() const;
    glm::mat4 localToWorldMatrix() const;
    /// World position, rotation and scale in one walk up the parents.
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    /// Kept until this object or one above it moves or the hierarchy changes: the world pose of a
    /// bike is asked for by its sounds, plates, probes and camera many times a frame.
    Pose worldPose() const { return keptPose(); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 right() const { return transformDirection({1, 0, 0}); }
    glm::vec3 up() const { return transformDirection({0, 1, 0}); }
    glm::vec3 forward() const { return transformDirection({0, 0, 1}); }
    void translate(const glm::vec3& delta) { setPosition(position() + delta); }

    // ---- behaviours ----
    /// Adds a behaviour. On an active object outside a scene build it is created and activated at once.
    template <DeclaredBehaviour T, class... Args>
    T* add(Args&&... args) {
        (void)typeInfoOf<T>();  // the type's name and operations are known from its first use
        auto b = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = b.get();
        attach(std::move(b));
        return raw;
    }
    /// The first behaviour of type T (or derived), or nullptr.
    template <class T>
    T* get() const {
        for (auto& b : behaviours_)
            if (b->alive())
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (b->alive())
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    /// The first T on this object or below it (active objects only unless asked).
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto& c : children_)
            if (includeInactive || c->activeSelf_)
                if (auto* t = c->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto* t : getAll<T>()) out.push_back(t);
        for (auto& c : children_) c->getAllInChildren(out, includeInactive);
    }
    template <class T>
    T* getInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    /// The first behaviour whose type name is `type`, or nullptr.
    Behaviour* getByTypeName(const std::string& type) const;
    /// Calls the named operation on every behaviour of this object that has it; false if none had it.
    bool sendMessage(const std::string& op, const OpArg& arg = {});

private:
    friend class World;
    void attach(std::shared_ptr<Behaviour> b);

    World* world_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Behaviour>> behaviours_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    // World poses and matrices are kept with the tick they were made at. A local change takes a new
    // tick, so a kept value is good while no object from here up has a later tick and nothing was
    // reparented since (the hierarchy's count is the same).
    static inline uint64_t poseTicks_ = 0;
    void posed() { posedAt_ = ++poseTicks_; }
    /// Whether a value made at `tick` under hierarchy count `hierarchy` still holds.
    bool keptHolds(uint64_t tick, uint64_t hierarchy) const;
    const Pose& keptPose() const;
    uint64_t posedAt_ = 0;
    mutable uint64_t poseKeptAt_ = 0, poseKeptHierarchy_ = 0;
    mutable Pose pose_{};
    mutable uint64_t matrixKeptAt_ = 0, matrixKeptHierarchy_ = 0;
    mutable glm::mat4 matrix_{1.0f};
};

/// Handles to scene objects and behaviours print and compare through inspection as references.
template <class T>
struct ValueTraits<Handle<T>> {
    static Value get(const Handle<T>& h) {
        RefValue r;
        if (auto* t = h.get()) {
            if constexpr (std::is_base_of_v<SceneObject, T>) {
                r.object = std::static_pointer_cast<SceneObject>(t->shared_from_this());
            } else {
                r.behaviour = std::static_pointer_cast<Behaviour>(t->shared_from_this());
                if (t->owner()) r.object = std::static_pointer_cast<SceneObject>(t->owner()->shared_from_this());
            }
        }
        return Value(std::move(r));
    }
    static void set(const Value& v, Handle<T>& h) {
        auto r = v.as<RefValue>();
        if (!r) {
            if (v.isNull()) h.reset();
            return;
        }
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            h.reset(dynamic_cast<T*>(r->object.get()));
        } else {
            T* t = r->behaviour ? dynamic_cast<T*>(r->behaviour.get()) : nullptr;
            if (!t && r->object) t = r->object->get<T>();
            h.reset(t);
        }
    }
};

template <class T>
struct ValueTraits<InstanceRef<T>> {
    static Value get(const InstanceRef<T>& h) {
        RefValue r;
        if (auto* t = h.get()) {
            r.behaviour = std::static_pointer_cast<Behaviour>(t->shared_from_this());
            if (t->alive() && t->owner())
                r.object = std::static_pointer_cast<SceneObject>(t->owner()->shared_from_this());
        }
        return Value(std::move(r));
    }
    static void set(const Value& v, InstanceRef<T>& h) {
        auto r = v.as<RefValue>();
        if (!r) {
            if (v.isNull()) h.reset();
            return;
        }
        h.reset(r->behaviour ? dynamic_cast<T*>(r->behaviour.get()) : nullptr);
    }
};

/// Raw non-owning pointers to objects are not inspectable on purpose: use Handle.

}  // namespace eng
