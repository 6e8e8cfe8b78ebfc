#pragma once
// The tween facility: animates an object's scale or position, or any number through a callback, over
// time with an easing curve, after an optional delay, once or ping-pong, in scaled or unscaled time.
// Tweens advance once per frame after the late frame updates (Module::afterLateFrame).
//
//     Tweens::scaleTo(*button, {0.8f, 0.8f, 0}, 0.05, {.ease = Ease::InQuad, .ignoreTimeScale = true,
//                                                      .axes = Axis::XY});
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Module.h"
#include "engine/tween/TweenOptions.h"

namespace eng {

class Engine;
class SceneObject;

class Tweens : public Module {
public:
    explicit Tweens(Engine& engine) : engine_(engine) {}

    /// The tween module of `engine`, added to it on first use.
    static Tweens& of(Engine& engine);

    // Every starter below may be called at any time, also from a tween's own callbacks. Several tweens
    // on the same object and property run alongside; each frame the one started last writes last. A
    // tween of 0 s with no delay applies its end value at once, inside the call. A tween whose object is
    // destroyed ends quietly (no onComplete). Non-finite or negative times count as 0.

    /// Scale from its value when the tween starts (after the delay) to `target`, on the named axes.
    static TweenId scaleTo(SceneObject& obj, glm::vec3 target, double time, TweenOptions opt = {});
    /// Sets the named axes of the scale to `from` at once, then returns to the scale it had.
    static TweenId scaleFrom(SceneObject& obj, glm::vec3 from, double time, TweenOptions opt = {});
    /// Scale from its value when the tween starts to that value times `factor`, axis by axis.
    static TweenId scaleBy(SceneObject& obj, glm::vec3 factor, double time, TweenOptions opt = {});
    /// Position (local or world, opt.space) from its value when the tween starts to `target`.
    static TweenId moveTo(SceneObject& obj, glm::vec3 target, double time, TweenOptions opt = {});
    /// Sets the named axes of the position to `from` at once, then returns to the position it had.
    static TweenId moveFrom(SceneObject& obj, glm::vec3 from, double time, TweenOptions opt = {});
    /// Position from its value when the tween starts to that value plus `offset`.
    static TweenId moveBy(SceneObject& obj, glm::vec3 offset, double time, TweenOptions opt = {});
    /// A number from `from` to `to`; `onUpdate` receives each eased value (the last one is exactly `to`,
    /// or, for punch, `from`). With an `owner` the tween ends with that object and waits while it is
    /// inactive; without one it ends at the next scene load. opt.axes and opt.space are ignored.
    static TweenId value(SceneObject* owner, double from, double to, double time, TweenOptions opt,
                         std::function<void(double)> onUpdate);

    /// Stops one tween where it is; unknown or finished ids are ignored.
    static void stop(TweenId id);
    /// Stops every tween of `obj` (transform and owned value tweens) where they are.
    static void stopAll(const SceneObject& obj);
    /// Whether `obj` has a running or waiting tween.
    static bool isTweening(const SceneObject& obj);

    /// Tweens running or waiting for their delay.
    size_t count() const;

    ModuleSlot slot() const override { return ModuleSlot::Tweens; }
    void afterLateFrame() override;
    void sceneUnloading() override;

private:
    enum class Kind { Scale, Move, Value };
    enum class Mode { To, From, By };
    struct Tween {
        TweenId id = 0;
        Kind kind = Kind::Value;
        Mode mode = Mode::To;
        Handle<SceneObject> target;
        bool owned = false;  // has a target object (value tweens may have none)
        glm::vec3 from{0.0f}, to{0.0f}, amount{0.0f};
        double remainingDelay = 0, duration = 0, elapsed = 0;
        bool started = false, done = false;
        TweenOptions opt;
        std::function<void(double)> onUpdate;
    };

    TweenId add(Tween t);
    /// Captures the start value (for To and By) when the delay has passed.
    void begin(Tween& t);
    /// Writes the value at curve value `k` (0 = from, 1 = to). False when the target is gone.
    bool apply(Tween& t, double k);
    /// Advances one tween by its clock's delta; false once it has finished.
    bool advance(Tween& t, double dt);
    glm::vec3 read(const Tween& t) const;
    static TweenId startTransform(SceneObject& obj, Kind kind, Mode mode, glm::vec3 v, double time, TweenOptions opt);

    Engine& engine_;
    std::vector<Tween> tweens_;
    std::vector<Tween> incoming_;  // started while the list is being walked
    bool updating_ = false;
    TweenId nextId_ = 1;
};

}  // namespace eng
