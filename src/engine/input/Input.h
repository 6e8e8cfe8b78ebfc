#pragma once
// Touches, keys and game pads for one frame. Everything arrives as events (from the window through
// handleEvent and Gamepads, or injected by tests and automation) and takes effect at the next
// beginFrame, in order, so a whole frame sees one consistent state. The mouse's left button is touch
// 0; fingers get ids from 1.
#include <array>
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
#include "engine/input/PadNames.h"
#include "engine/input/Touch.h"

namespace eng {

class Engine;
class SceneObject;

class Input : public Module {
public:
    /// One connected pad as this frame sees it.
    struct Pad {
        int id = 0;
        std::string name;
        std::array<bool, size_t(PadButton::Count)> held{};
        std::array<float, size_t(PadAxis::Count)> axes{};
    };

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
    /// Every key that went down this frame, by name (for a control that takes whichever key comes).
    const std::set<std::string>& keysWentDown() const { return blocked_ ? kNoKeys : wentDown_; }
    /// Pads connected now, in the order they arrived (listed even while blocked).
    const std::vector<Pad>& pads() const { return pads_; }
    /// Held on any pad now.
    bool isPadHeld(PadButton b) const;
    /// Went down, or up, on any pad since the last frame.
    bool padWentDown(PadButton b) const { return !blocked_ && padWentDown_[size_t(b)]; }
    bool padWentUp(PadButton b) const { return !blocked_ && padWentUp_[size_t(b)]; }
    /// The axis on the pad that pushes it furthest from rest (0 without pads).
    float padValue(PadAxis a) const;
    /// Mouse-wheel notches turned since the last frame (+ away from the user), summed; 0 while blocked.
    int wheelDelta() const { return blocked_ ? 0 : wheelDelta_; }
    /// Where the pointer was at the last wheel turn of this frame (screen pixels).
    glm::vec2 wheelPosition() const { return wheelAt_; }
    /// The window lost the input focus since the last frame (not hidden by a block: it is not the
    /// player's input but the desktop's).
    bool lostFocus() const { return lostFocus_; }
    bool hasFocus() const { return focused_; }
    /// While blocked (a full-screen overlay such as an ad is up), the game sees no touches and no keys
    /// and colliders get no touch callbacks; the interface still gets its pointer presses. What goes
    /// down while blocked is the overlay's: the listener does not hear it (only pads coming and going),
    /// and when the block ends whatever is still held is let go of silently, so the game never sees
    /// it, not even going up.
    void setBlocked(bool on);
    bool blocked() const { return blocked_; }
    /// For the overlay that blocks the game: went down since the last frame, blocked or not.
    bool overlayWentDown(const std::string& key) const { return wentDown_.count(key) > 0; }
    bool overlayPadWentDown(PadButton b) const { return b < PadButton::Count && padWentDown_[size_t(b)]; }
    /// Nothing is held or on its way down: no touch, key or pad button is down (a touch that ended
    /// this frame has completed), no stick or trigger is pushed past half way, and no press waits in
    /// the queue. An overlay that appears now eats no press.
    bool idle() const;

    // ---- feeding: applied at the next beginFrame ----
    /// Takes a window event (mouse, wheel, finger, key, focus); others are ignored. Called by the window's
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
    /// The wheel turned `notches` (+ away from the user) with the pointer at `at`; 0 is ignored.
    void wheel(int notches, const glm::vec2& at);
    /// A pad is connected (or renamed, for an id already known). Ids are the caller's: SDL's joystick
    /// instance ids from Gamepads, any small numbers in tests.
    void padAdded(int id, const std::string& name);
    /// The pad is gone: its held buttons go up in that frame.
    void padRemoved(int id);
    void padButton(int id, PadButton b, bool down);
    /// Sticks -1..1 (+1 right and up), triggers 0..1; values outside are clamped.
    void padAxis(int id, PadAxis a, float value);
    /// The window gained or lost the input focus.
    void focusChanged(bool focused);
    /// Lifts every touch, key and pad button and centres the pads' axes (focus lost, or a script's
    /// reset).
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
        if (listener_ && !blocked_) listener_(e);
    }
    /// While locked, the feeders above (window events, tests, automation) queue nothing: a replay's
    /// events, queued with replay(), are the only input the game gets.
    void setReplayLock(bool on) { replayLock_ = on; }
    bool replayLocked() const { return replayLock_; }
    /// While locked, the viewer's own key and pad button presses (which never reach the game's input
    /// above): for what controls the playback, not the race. Went down since the last frame.
    bool viewerWentDown(const std::string& key) const { return viewerKeys_.count(key) > 0; }
    bool viewerPadWentDown(PadButton b) const { return b < PadButton::Count && viewerPad_[size_t(b)]; }
    /// Queues a recorded touch, key, pad or focus event (other kinds are not the queue's and are ignored).
    void replay(const InputEvent& e);

    // Module
    ModuleSlot slot() const override { return ModuleSlot::Input; }
    void beginFrame() override;

private:
    void queue(InputEvent e);
    Touch* find(int id);
    Pad* findPad(int id);
    void deliverColliderTouches();
    void forgetHeld();

    std::vector<InputEvent> pending_;
    std::vector<Touch> touches_;
    std::set<int> endNextFrame_;
    std::set<std::string> held_, wentDown_, wentUp_;
    std::vector<Pad> pads_;
    std::array<bool, size_t(PadButton::Count)> padWentDown_{}, padWentUp_{};
    int wheelDelta_ = 0;
    glm::vec2 wheelAt_{0.0f};
    bool lostFocus_ = false, focused_ = true;
    bool blocked_ = false;
    static inline const std::vector<Touch> kNoTouches{};
    static inline const std::set<std::string> kNoKeys{};
    std::map<long long, int> fingers_;  // SDL finger id → touch id
    std::map<int, Handle<SceneObject>> pressed_;  // touch id → the object its touch-down hit
    Input* previous_ = nullptr;
    std::function<void(const InputEvent&)> listener_;
    bool replayLock_ = false;
    std::vector<InputEvent> viewerPending_;
    std::set<std::string> viewerKeys_;
    std::array<bool, size_t(PadButton::Count)> viewerPad_{};
};

}  // namespace eng
