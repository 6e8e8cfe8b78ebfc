#pragma once
// A behaviour is a component attached to a scene object: engine components (bodies, colliders, texts)
// and the game's classes alike. The world calls its lifecycle steps at fixed points of the frame.
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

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

/// The per-frame passes a behaviour may take part in. Which ones a class takes is fixed by its type:
/// the passes whose step it overrides (see ENGINE_BEHAVIOUR).
enum class Pass : unsigned { Frame, LateFrame, Physics };
inline constexpr size_t kPassCount = 3;
/// A set of passes: bit i stands for Pass i.
using PassSet = unsigned;
constexpr PassSet passBit(Pass p) { return 1u << unsigned(p); }

class Behaviour;

namespace detail {
/// The passes of a class, from the types of its step members: a step the class (or a base between it
/// and Behaviour) overrides names that class, one it does not override names Behaviour.
template <class FrameFn, class LateFrameFn, class PhysicsFn>
constexpr PassSet passSet() {
    using Base = void (Behaviour::*)();
    return (std::is_same_v<FrameFn, Base> ? 0u : passBit(Pass::Frame)) |
           (std::is_same_v<LateFrameFn, Base> ? 0u : passBit(Pass::LateFrame)) |
           (std::is_same_v<PhysicsFn, Base> ? 0u : passBit(Pass::Physics));
}
/// Whether a class hears contact stays: its onContactStay (or a base's between it and Behaviour)
/// names that class.
template <class StayFn>
constexpr bool hearsContactStay() {
    return !std::is_same_v<StayFn, void (Behaviour::*)(const Contact2D&)>;
}
}  // namespace detail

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
    // A class that does not override one of these three is never listed for that pass (so thousands
    // of drawables cost nothing per frame); the choice is made from its type when it is compiled.
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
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
    /// The frame passes this behaviour's class takes part in.
    virtual PassSet passes() const = 0;
    /// Whether its class overrides onContactStay: the stays of a touching pair that no behaviour
    /// hears are not made at all.
    virtual bool hearsContactStay() const = 0;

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

    /// Calls a named operation of this behaviour's class, or one this instance answers (answersOp).
    /// False when it has none by that name.
    bool call(const std::string& op, const OpArg& arg = {});
    /// Whether `call(op)` reaches an operation: the class's or this instance's.
    bool hasOp(const std::string& op) const;

protected:
    /// Operations an instance learns at run time beyond its class's (a page switcher answers one per
    /// page it was given). The class's operations are looked up first.
    virtual bool answersOp(const std::string&) const { return false; }
    virtual void callAnswered(const std::string&, const OpArg&) {}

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
    int stepIndex_[kPassCount] = {-1, -1, -1};  // places in the world's pass lists, by Pass
};

}  // namespace eng

/// Put at the top of a behaviour's class body: names the type for scripts and dumps, lets instantiate
/// copy it and fixes its frame passes. Every class that is added to an object declares itself, a
/// subclass too (SceneObject::add refuses one that does not, at compile time). Operations and
/// process-wide fields are listed by an optional `static void describe(eng::TypeBuilder<T>&)`.
#define ENGINE_BEHAVIOUR(T) ENGINE_BEHAVIOUR_NAMED(T, #T)
/// The same under another type name: a test double that stands in for a game class in name searches.
#define ENGINE_BEHAVIOUR_NAMED(T, Name)                                                                      \
public:                                                                                                      \
    using DeclaredType = T;                                                                                  \
    static constexpr const char* kTypeName = Name;                                                           \
    const char* typeName() const override { return kTypeName; }                                              \
    const ::eng::TypeInfo& typeInfo() const override { return ::eng::typeInfoOf<T>(); }                      \
    std::shared_ptr<::eng::Behaviour> cloneBehaviour() const override { return std::make_shared<T>(*this); } \
    ::eng::PassSet passes() const override {                                                                 \
        return ::eng::detail::passSet<decltype(&T::onFrame), decltype(&T::onLateFrame),                      \
                                      decltype(&T::onPhysicsStep)>();                                        \
    }                                                                                                        \
    bool hearsContactStay() const override { return ::eng::detail::hearsContactStay<decltype(&T::onContactStay)>(); }

namespace eng {
/// A behaviour class that declared itself with ENGINE_BEHAVIOUR (a subclass of a declared class that
/// did not would share its base's name and passes).
template <class T>
concept DeclaredBehaviour = std::derived_from<T, Behaviour> && requires {
    typename T::DeclaredType;
} && std::same_as<typename T::DeclaredType, T>;
}  // namespace eng

#include "engine/core/TypeInfo.h"
#include "engine/core/SceneObject.h"
