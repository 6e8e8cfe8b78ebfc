#pragma once
// A behaviour is a component attached to a scene object: engine components (bodies, colliders, texts)
// and the game's classes alike. The world calls its lifecycle steps at fixed points of the frame.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Operation.h"
#include "engine/core/Routine.h"

namespace eng {

class SceneObject;
class TypeInfo;
struct Contact2D;
class Collider2D;

class Behaviour : public Object {
public:
    Behaviour() = default;
    /// A copy (instantiate) keeps the fields and the enabled flag, never the lifecycle state.
    Behaviour(const Behaviour& o) : Object(o), enabled_(o.enabled_) {}
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override = default;

    /// The object this behaviour is attached to; valid while the behaviour is alive.
    SceneObject& object() const { return *owner_; }
    SceneObject* owner() const { return owner_; }

    bool enabled() const { return enabled_; }
    /// Enabling runs the activation step (and later the first-frame step) when the object is active.
    void setEnabled(bool on);
    /// Active in the hierarchy and enabled: the behaviour receives frame and physics steps.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // ---- lifecycle, overridden by subclasses ----
    virtual void onCreate() {}
    virtual void onActivate() {}
    virtual void onFirstFrame() {}
    // A behaviour that does not override one of these three leaves that pass of the frame after its
    // first call (so thousands of drawables cost nothing per frame). An override must not call these
    // base versions.
    virtual void onFrame() { skipStep(0); }
    virtual void onLateFrame() { skipStep(1); }
    virtual void onPhysicsStep() { skipStep(2); }
    virtual void onDeactivate() {}
    virtual void onDestroy() {}
    // Physics and touch callbacks; the physics and input modules deliver them after their steps.
    virtual void onContactBegin(const Contact2D&) {}
    virtual void onContactStay(const Contact2D&) {}
    virtual void onContactEnd(const Contact2D&) {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}
    virtual void onTouchDown() {}
    virtual void onTouchUp() {}
    // Press and release of an interface element on this object.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}

    /// Lists the public fields (name and value) for dumps, scripts and instantiate's remapping.
    virtual void inspect(Inspector&) {}

    // ---- identity; ENGINE_BEHAVIOUR writes these ----
    virtual const char* typeName() const = 0;
    virtual const TypeInfo& typeInfo() const = 0;
    virtual std::shared_ptr<Behaviour> cloneBehaviour() const = 0;

    // ---- timed calls and routines (they end with the object) ----
    /// Calls the operation `op` of this behaviour after `delay` seconds of game time.
    void invoke(const std::string& op, double delay);
    /// Calls `op` after `delay`, then every `period` seconds of game time.
    void invokeRepeating(const std::string& op, double delay, double period);
    /// Cancels this behaviour's pending timed calls of `op` (all of them when op is empty).
    void cancelInvoke(const std::string& op = {});
    bool isInvoking(const std::string& op) const;
    /// Runs `r` until its first wait now, then each frame as its waits allow.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    /// Calls a named operation of this behaviour's class. False when the class has none by that name.
    bool call(const std::string& op, const OpArg& arg = {});

private:
    friend class World;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool activeAndEnabled_ = false;
    bool runnable_ = false;  // started and active: in the frame loop
    int listIndex_ = -1;
    int stepIndex_[3] = {-1, -1, -1};  // places in the world's frame, late-frame and physics lists
    void skipStep(int pass);
};

}  // namespace eng

/// Put at the top of a behaviour's class body: names the type for scripts and dumps and lets
/// instantiate copy it. Operations and process-wide fields are listed by an optional
/// `static void describe(eng::TypeBuilder<T>&)`.
#define ENGINE_BEHAVIOUR(T)                                                                          \
public:                                                                                              \
    static constexpr const char* kTypeName = #T;                                                     \
    const char* typeName() const override { return kTypeName; }                                      \
    const ::eng::TypeInfo& typeInfo() const override { return ::eng::typeInfoOf<T>(); }              \
    std::shared_ptr<::eng::Behaviour> cloneBehaviour() const override { return std::make_shared<T>(*this); }

#include "engine/core/TypeInfo.h"
#include "engine/core/SceneObject.h"
