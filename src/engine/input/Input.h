#pragma once
// Touches and keys for one frame. Everything arrives as events (from the window through handleEvent,
// or injected by tests and automation) and takes effect at the next beginFrame, in order, so a whole
// frame sees one consistent state. The mouse's left button is touch 0; fingers get ids from 1.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Module.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace eng {

class Engine;
class SceneObject;

class Input : public Module {
public:
    static constexpr int kMouseTouchId = 0;

    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Adds an input module that the engine owns; add it before the modules that read input.
    static Input& install(Engine& engine);
    /// The most recently created input module still alive, or nullptr.
    static Input* current();

    // ---- this frame ----
    int touchCount() const { return blocked_ ? 0 : int(touches_.size()); }
    /// The touch at `index` (0 .. touchCount()-1) in the order the touches began.
    const Touch& touch(int index) const { return touches().at(size_t(index)); }
    const std::vector<Touch>& touches() const { return blocked_ ? kNoTouches : touches_; }
    /// Every touch, blocked or not: the interface's pointer (the overlay that blocks the game takes
    /// its presses through it).
    const std::vector<Touch>& pointerTouches() const { return touches_; }
    /// Held down now (by the engine's key names, see KeyNames).
    bool isHeld(const std::string& key) const { return !blocked_ && held_.count(key) > 0; }
    /// Went down, or up, since the last frame.
    bool wentDown(const std::string& key) const { return !blocked_ && wentDown_.count(key) > 0; }
    bool wentUp(const std::string& key) const { return !blocked_ && wentUp_.count(key) > 0; }
    /// While blocked (a full-screen overlay such as an ad is up), the game sees no touches and no keys
    /// and colliders get no touch callbacks; the interface still gets its pointer presses.
    void setBlocked(bool on) { blocked_ = on; }
    bool blocked() const { return blocked_; }

    // ---- feeding: applied at the next beginFrame ----
    /// Takes a window event (mouse, finger, key, focus); others are ignored. Called by the window's
    /// event pump; never polls itself.
    void handleEvent(const SDL_Event& event);
    /// A touch goes down at a screen position; an id already down just moves.
    void touchDown(int id, const glm::vec2& position);
    void touchMove(int id, const glm::vec2& position);
    void touchUp(int id);
    /// A touch that goes down and comes up: it begins in the next frame and ends in the one after.
    void tap(const glm::vec2& position);
    /// Puts a new touch on the object's screen position through the camera that draws it; returns
    /// the touch id, or nothing when no camera shows the object.
    std::optional<int> hold(const SceneObject& object);
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    /// Lifts every touch and key (focus lost, or a script's reset).
    void releaseAll();
    /// The smallest id from 1 that no touch uses, counting pending events.
    int freeTouchId() const;
    /// Gives every active, enabled behaviour of `object` its touch-down (or touch-up) callback, as a
    /// touch that begins (or ends) on its collider does. For anything that acts as one more finger.
    static void sendTouchDown(SceneObject& object);
    static void sendTouchUp(SceneObject& object);

    // ---- recording and replay ----
    /// Hears every event at the moment a frame applies it, in order, and every report() of input that
    /// reaches the interface without the queue. One listener; an empty function removes it.
    void setListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }
    /// Input that bypasses the queue (an automation press on an interface element), told to the listener.
    void report(const InputEvent& e) {
        if (listener_) listener_(e);
    }
    /// While locked, the feeders above (window events, tests, automation) queue nothing: a replay's
    /// events, queued with replay(), are the only input the game gets.
    void setReplayLock(bool on) { replayLock_ = on; }
    bool replayLocked() const { return replayLock_; }
    /// Queues a recorded touch or key event (other kinds are not the queue's and are ignored).
    void replay(const InputEvent& e);

    // Module
    ModuleSlot slot() const override { return ModuleSlot::Input; }
    void beginFrame() override;

private:
    void queue(InputEvent e);
    Touch* find(int id);
    void deliverColliderTouches();

    std::vector<InputEvent> pending_;
    std::vector<Touch> touches_;
    std::set<int> endNextFrame_;
    std::set<std::string> held_, wentDown_, wentUp_;
    bool blocked_ = false;
    static inline const std::vector<Touch> kNoTouches{};
    std::map<long long, int> fingers_;  // SDL finger id → touch id
    std::map<int, Handle<SceneObject>> pressed_;  // touch id → the object its touch-down hit
    Input* previous_ = nullptr;
    std::function<void(const InputEvent&)> listener_;
    bool replayLock_ = false;
};

}  // namespace eng
