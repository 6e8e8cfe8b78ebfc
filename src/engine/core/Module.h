#pragma once
#include <cstddef>

namespace eng {

/// Each module's fixed place among the modules: at every hook of the frame the engine calls the
/// modules in this order, whatever order they were added in (modules of one slot in the order added).
enum class ModuleSlot { Input, PointerBridge, Physics, Animation, Tweens, Ads, Drawing, Audio, Notifications };

/// An engine service that takes part in the frame (physics, input, tweens, animation, drawing, audio, and
/// the platform services: ads and notifications, last).
/// The frame loop calls each hook at its fixed place; see Engine::frame.
class Module {
public:
    virtual ~Module() = default;
    /// Where this module runs among the others.
    virtual ModuleSlot slot() const = 0;
    /// Start of the frame: gather input.
    virtual void beginFrame() {}
    /// One fixed physics step, after the behaviours' physics steps: simulate, sync, deliver contacts.
    virtual void physicsStep(double /*dt*/) {}
    /// After the frame updates, before timed calls (animation state machines run here).
    virtual void afterFrameSteps() {}
    /// After the late frame updates (tweens and fades run here).
    virtual void afterLateFrame() {}
    /// In place of the world's steps while it is suspended (Engine::suspendWorld): the overlay that
    /// holds it runs here, on `realSeconds` of real time.
    virtual void suspendedFrame(double /*realSeconds*/) {}
    /// Drawing.
    virtual void draw() {}
    /// The end of the frame, after deferred destroys.
    virtual void endFrame() {}
    /// Called just before a scene load clears the world, and after the new scene was built.
    virtual void sceneUnloading() {}
    virtual void sceneLoaded() {}
    /// Called once as the engine closes, before the objects of its world are destroyed: a module can
    /// let go of what those objects hold in it and free it all at once afterwards.
    virtual void engineClosing() {}
};

namespace detail {
inline size_t nextModuleTypeId() {
    static size_t next = 0;
    return next++;
}
/// A small number per module type, for the engine's look-up cache.
template <class M>
size_t moduleTypeId() {
    static const size_t id = nextModuleTypeId();
    return id;
}
}  // namespace detail

}  // namespace eng
