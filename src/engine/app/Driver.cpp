/*
 * Turns player and test verbs into calls on the engine, the hooks and an Expression, reporting
 * failure as false plus a message. The one-frame verbs (tap, key, padPress) press at once and
 * queue the matching release; runOne empties those queues after the next frame, so nothing comes
 * up until frames or advance is called. Targets and state expressions go through expr_, which
 * reads preferences back through the hooks. get, number and text have no error parameter and leave
 * their message in lastError_ instead.
 */
#include "engine/app/Driver.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "engine/app/SceneDump.h"
#include "engine/core/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/core/QuoteInput.h"

namespace eng {

Driver::Driver(Engine& e, double frameTime, std::function<void(double)> runFrame)
    : engine_(e), frameTime_(frameTime), runFrame_(std::move(runFrame)), expr_(e) {
    // The lambda looks at hooks_ on each read, so the hook may be wired after construction; while
    // it is empty, a preference reads as a null value, not as an error. It captures this, so the
    // Driver must stay at the same address for as long as expr_ is used.
    expr_.setPrefReader([this](const std::string& k) { return hooks_.prefRead ? hooks_.prefRead(k) : Value(); });
}

void Driver::runOne() {
    if (runFrame_)
        runFrame_(frameTime_);
    else
        engine_.frame(frameTime_);
    // What went down for one frame comes up after it.
    auto releases = std::move(releaseNextFrame_);
    // The loop below walks its own list, so a release queued while it runs waits for the following
    // frame.
    releaseNextFrame_.clear();
    for (auto& t : releases) {
        std::string err;
        // The target is looked up again by its text, and the object may have gone during the
        // frame; such a failure has no caller to go to, so the message is dropped.
        release(t, err);
    }
    auto keys = std::move(keyUpNextFrame_);
    keyUpNextFrame_.clear();
    for (auto& k : keys) {
        std::string err;
        keyUp(k, err);
    }
    auto pads = std::move(padUpNextFrame_);
    padUpNextFrame_.clear();
    for (auto& [pad, button] : pads) {
        std::string err;
        padUp(pad, button, err);
    }
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) runOne();
}

void Driver::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // With a frame time of 1/60, 0.5 seconds gives 30 frames, while 0.004 seconds is 0.24 of a
    // frame and rounds to none.
    frames(int(std::llround(seconds / frameTime_)));
}

bool Driver::load(const std::string& scene, std::string& error) {
    std::string name = scene;
    // Text made only of digits is taken as a build index, so "3" asks for the scene at index 3
    // even if some scene is named "3".
    if (!scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos) {
        int64_t index = 0;
        std::optional<std::string> n;
        if (readWhole(scene, 0, INT32_MAX, index, error)) n = engine_.sceneNameAt(int(index));
        // Covers both a number too large for an int and an index without a scene; the message from
        // readWhole is replaced.
        if (!n) return error = "no scene with build index " + quoteInput(scene), false;
        name = *n;
    }
    if (!engine_.hasScene(name)) return error = "no such scene: " + quoteInput(name), false;
    // Queued taps name objects of the outgoing scene; kept, they could release a same-named object
    // in the new one that was never pressed. This waits until the scene is known to exist, so a
    // failed load leaves them queued. Key and pad releases belong to no object and stay queued.
    releaseNextFrame_.clear();
    engine_.loadSceneNow(name);
    return true;
}

SceneObject* Driver::find(const std::string& target, std::string& error) {
    SceneObject* o;
    Behaviour* b;
    // When the target is a behaviour type name, o comes back as the object that owns the
    // behaviour.
    return expr_.resolveTarget(target, o, b, error) ? o : nullptr;
}

bool Driver::hold(const std::string& target, std::string& error) {
    SceneObject* o = find(target, error);
    return o && hold(*o, error);
}

bool Driver::release(const std::string& target, std::string& error) {
    SceneObject* o = find(target, error);
    return o && release(*o, error);
}

bool Driver::hold(SceneObject& o, std::string& error) {
    if (!hooks_.press) return error = "no input service to press with", false;
    return hooks_.press(o, error);
}

bool Driver::release(SceneObject& o, std::string& error) {
    if (!hooks_.release) return error = "no input service to release with", false;
    return hooks_.release(o, error);
}

bool Driver::tap(const std::string& target, std::string& error) {
    if (!hold(target, error)) return false;
    // Queued only after the press succeeded, so a failed tap leaves no stray release. The text is
    // kept instead of a pointer, because the object may be destroyed before the frame ends.
    releaseNextFrame_.push_back(target);
    return true;
}

bool Driver::keyDown(const std::string& name, std::string& error) {
    if (!hooks_.key) return error = "no input service for keys", false;
    return hooks_.key(name, true, error);
}

bool Driver::keyUp(const std::string& name, std::string& error) {
    if (!hooks_.key) return error = "no input service for keys", false;
    return hooks_.key(name, false, error);
}

bool Driver::key(const std::string& name, std::string& error) {
    if (!keyDown(name, error)) return false;
    keyUpNextFrame_.push_back(name);
    return true;
}

bool Driver::padConnect(int pad, const std::string& name, std::string& error) {
    if (!hooks_.padConnect) return error = "no input service for game pads", false;
    hooks_.padConnect(pad, name, true);
    return true;
}

bool Driver::padDisconnect(int pad, std::string& error) {
    if (!hooks_.padConnect) return error = "no input service for game pads", false;
    hooks_.padConnect(pad, {}, false);
    return true;
}

bool Driver::padDown(int pad, const std::string& button, std::string& error) {
    if (!hooks_.padButton) return error = "no input service for game pads", false;
    return hooks_.padButton(pad, button, true, error);
}

bool Driver::padUp(int pad, const std::string& button, std::string& error) {
    if (!hooks_.padButton) return error = "no input service for game pads", false;
    return hooks_.padButton(pad, button, false, error);
}

bool Driver::padPress(int pad, const std::string& button, std::string& error) {
    if (!padDown(pad, button, error)) return false;
    padUpNextFrame_.emplace_back(pad, button);
    return true;
}

bool Driver::padAxis(int pad, const std::string& axis, double value, std::string& error) {
    if (!hooks_.padAxis) return error = "no input service for game pads", false;
    return hooks_.padAxis(pad, axis, value, error);
}

bool Driver::focus(bool focused, std::string& error) {
    if (!hooks_.focus) return error = "no window focus to change", false;
    hooks_.focus(focused);
    return true;
}

bool Driver::wheel(int notches, glm::vec2 at, std::string& error) {
    if (!hooks_.wheel) return error = "no input service for the mouse wheel", false;
    hooks_.wheel(notches, at);
    return true;
}

bool Driver::mouseDown(glm::vec2 at, std::string& error) {
    if (!hooks_.mouse) return error = "no input service for the mouse", false;
    // Set only after the hook check, which lets mouseMove and mouseUp call the hook without
    // testing it. The hook must therefore stay set while the button is down.
    mouseDown_ = true;
    hooks_.mouse(true, at);
    return true;
}

bool Driver::mouseMove(glm::vec2 at, std::string& error) {
    if (!mouseDown_) return error = "the mouse button is not down", false;
    hooks_.mouse(true, at);
    return true;
}

bool Driver::mouseUp(std::string& error) {
    if (!mouseDown_) return error = "the mouse button is not down", false;
    mouseDown_ = false;
    hooks_.mouse(false, {});
    return true;
}

bool Driver::type(const std::string& text, std::string& error) {
    if (!hooks_.typeText) return error = "no text input service", false;
    hooks_.typeText(text);
    return true;
}

bool Driver::call(const std::string& targetDotOp, const OpArg& arg, std::string& error) {
    // Splits at the last dot, so dots in the target survive: "Level.1/Door.open" gives
    // "Level.1/Door" and "open". An empty part on either side is refused.
    size_t dot = targetDotOp.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == targetDotOp.size())
        return error = "call needs TARGET.OPERATION", false;
    std::string target = targetDotOp.substr(0, dot), op = targetDotOp.substr(dot + 1);
    SceneObject* o;
    Behaviour* b;
    if (!expr_.resolveTarget(target, o, b, error)) return false;
    // A target that names a behaviour, by type or with @Type, is the only one asked; there is no
    // fallback to others on the same object.
    if (b) {
        if (b->call(op, arg)) return true;
        return error = std::string(b->typeName()) + " has no operation " + quoteInput(op), false;
    }
    if (o->sendMessage(op, arg)) return true;
    return error = "no behaviour of '" + o->path() + "' has an operation " + quoteInput(op), false;
}

bool Driver::set(const std::string& expr, const Value& v, std::string& error) { return expr_.assign(expr, v, error); }

bool Driver::eval(const std::string& expr, Value& out, std::string& error) const {
    return expr_.evaluate(expr, out, error);
}

bool Driver::prefSet(const std::string& key, const Value& v, std::string& error) {
    if (!hooks_.prefWrite) return error = "no preferences store", false;
    hooks_.prefWrite(key, v);
    return true;
}

bool Driver::prefDelete(const std::string& key, std::string& error) {
    if (!hooks_.prefDelete) return error = "no preferences store", false;
    hooks_.prefDelete(key);
    return true;
}

bool Driver::dump(const std::string& path, std::string& error) {
    // Opening truncates, so an earlier dump at this path is lost even if writing then fails.
    // Binary mode keeps line ends the same on each platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return error = "cannot write " + quoteInput(path), false;
    out << dumpWorld(engine_).dump(2) << "\n";
    return bool(out) || (error = "failed writing " + quoteInput(path), false);
}

bool Driver::screenshot(const std::string& path, std::string& error) {
    if (!hooks_.screenshot) return error = "no renderer to take a screenshot with", false;
    return hooks_.screenshot(path, error);
}

Value Driver::get(const std::string& expr) {
    Value v;
    if (!eval(expr, v, lastError_)) return Value();
    return v;
}

double Driver::number(const std::string& expr) {
    double d = 0;
    Value v = get(expr);
    // A failed get has already stored its reason and returned null; the emptiness test keeps that
    // reason from being replaced by the vaguer one here.
    if (!v.toNumber(d) && lastError_.empty()) lastError_ = expr + " is not a number: " + v.print();
    return d;
}

std::string Driver::text(const std::string& expr) {
    Value v = get(expr);
    if (auto s = v.as<std::string>()) return *s;
    return v.isNull() ? std::string() : v.print();
}

bool Driver::exists(const std::string& target) const {
    SceneObject* o;
    Behaviour* b;
    // A local message, so asking about a missing target does not disturb lastError_.
    std::string err;
    return expr_.resolveTarget(target, o, b, err);
}

}  // namespace eng
