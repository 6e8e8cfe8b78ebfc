#pragma once
// The headless driver: runs frames of a fixed length and acts as a player would (taps, holds, keys,
// typing), reads and writes state by expression, dumps the world and takes screenshots. Automation
// scripts and C++ scene tests use the same verbs through it.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Expression.h"
#include "engine/core/Operation.h"
#include "engine/core/Value.h"

namespace eng {

class Engine;
class SceneObject;

/// What the driver needs from the input, interface, drawing and preferences services. The application
/// wires them; a hook left empty makes its verb fail with a clear message.
struct AutomationHooks {
    std::function<bool(SceneObject&, std::string& error)> press;  // pointer or touch down on the target
    std::function<bool(SceneObject&, std::string& error)> release;  // and up again
    std::function<bool(const std::string& key, bool down, std::string& error)> key;
    std::function<void(const std::string& text)> typeText;
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    std::function<Value(const std::string& key)> prefRead;
    std::function<void(const std::string& key, const Value& v)> prefWrite;  // int or string
    std::function<void(const std::string& key)> prefDelete;
};

class Driver {
public:
    /// `runFrame` runs one frame of `frameTime` seconds; by default the engine's own frame.
    Driver(Engine& e, double frameTime = 1.0 / 60.0, std::function<void(double)> runFrame = {});

    AutomationHooks& hooks() { return hooks_; }
    Engine& engine() { return engine_; }
    double frameTime() const { return frameTime_; }

    void frames(int n);
    /// Advances real time in whole frames (rounded to the nearest frame count).
    void advance(double seconds);
    bool load(const std::string& sceneNameOrIndex, std::string& error);

    bool tap(const std::string& target, std::string& error);
    bool hold(const std::string& target, std::string& error);
    bool release(const std::string& target, std::string& error);
    bool key(const std::string& name, std::string& error);
    bool keyDown(const std::string& name, std::string& error);
    bool keyUp(const std::string& name, std::string& error);
    bool type(const std::string& text, std::string& error);

    /// Calls TARGET.OPERATION with an optional argument.
    bool call(const std::string& targetDotOp, const OpArg& arg, std::string& error);
    bool set(const std::string& expr, const Value& v, std::string& error);
    bool eval(const std::string& expr, Value& out, std::string& error) const;
    bool prefSet(const std::string& key, const Value& v, std::string& error);
    bool prefDelete(const std::string& key, std::string& error);
    bool dump(const std::string& path, std::string& error);
    bool screenshot(const std::string& path, std::string& error);

    // Conveniences for C++ tests: on error they return a null value / 0 / "" and keep the message.
    Value get(const std::string& expr);
    double number(const std::string& expr);
    std::string text(const std::string& expr);
    bool exists(const std::string& target) const;
    const std::string& lastError() const { return lastError_; }

private:
    void runOne();

    Engine& engine_;
    double frameTime_;
    std::function<void(double)> runFrame_;
    AutomationHooks hooks_;
    Expression expr_;
    std::vector<std::string> releaseNextFrame_;
    std::vector<std::string> keyUpNextFrame_;
    std::string lastError_;
};

}  // namespace eng
