#pragma once
// The headless driver: runs frames of a fixed length and acts as a player would (taps, holds, keys,
// typing), reads and writes state by expression, dumps the world and takes screenshots. Automation
// scripts and C++ scene tests use the same verbs through it.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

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
    std::function<void(int pad, const std::string& name, bool connected)> padConnect;
    std::function<bool(int pad, const std::string& button, bool down, std::string& error)> padButton;
    std::function<bool(int pad, const std::string& axis, double value, std::string& error)> padAxis;
    std::function<void(bool focused)> focus;  // the window gains or loses the input focus
    std::function<void(int notches, glm::vec2 at)> wheel;  // the mouse wheel turns with the pointer at `at`
    /// The mouse's left button goes down or moves (`down` true, at `at`), or comes up (`down` false).
    std::function<void(bool down, glm::vec2 at)> mouse;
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
    /// The object a target names, found as tap, hold and release find it; nullptr and the error when
    /// there is none. A caller that holds and lets go of the same controls many times finds them once.
    SceneObject* find(const std::string& target, std::string& error);
    bool hold(SceneObject& object, std::string& error);
    bool release(SceneObject& object, std::string& error);
    bool key(const std::string& name, std::string& error);
    bool keyDown(const std::string& name, std::string& error);
    bool keyUp(const std::string& name, std::string& error);
    bool type(const std::string& text, std::string& error);
    /// Game pads by id (any number from 0): plugged in (with a name) or out, a button down or up (by
    /// PadNames), pressed for one frame, or an axis moved (sticks -1..1, +1 right and up; triggers 0..1).
    bool padConnect(int pad, const std::string& name, std::string& error);
    bool padDisconnect(int pad, std::string& error);
    bool padDown(int pad, const std::string& button, std::string& error);
    bool padUp(int pad, const std::string& button, std::string& error);
    bool padPress(int pad, const std::string& button, std::string& error);
    bool padAxis(int pad, const std::string& axis, double value, std::string& error);
    /// The window gains or loses the input focus.
    bool focus(bool focused, std::string& error);
    /// The mouse wheel turns `notches` (+ away from the user) with the pointer at `at` (screen pixels).
    bool wheel(int notches, glm::vec2 at, std::string& error);
    /// The mouse's left button: down at a point, dragged to a point, up where it is (screen pixels).
    bool mouseDown(glm::vec2 at, std::string& error);
    bool mouseMove(glm::vec2 at, std::string& error);
    bool mouseUp(std::string& error);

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
    std::vector<std::pair<int, std::string>> padUpNextFrame_;
    std::string lastError_;
    bool mouseDown_ = false;
};

}  // namespace eng
