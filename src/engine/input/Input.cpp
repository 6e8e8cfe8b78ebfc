/*
 * Gathers live, injected and replayed input in one queue, and once a frame turns it into the
 * touch, key, pad, wheel and focus state that the game reads. The event methods only append to
 * pending_; beginFrame clears last frame's edges, applies the queue in order, then sends touches
 * to the scene objects under them. So an event is not visible before the next beginFrame. While
 * replayLock_ is set, live events are kept out of that queue and just presses are set aside for
 * the viewer. Blocking hides input from the game while the state is still tracked.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/KeyNames.h"
#include "engine/input/Picking.h"

namespace eng {

namespace {
Input* g_current = nullptr;
}

Input::Input() {
    // Instances nest: with A made first and B second, B is current until it is destroyed, then A
    // is again. Inner instances have to go first, as previous_ is a plain pointer.
    previous_ = g_current;
    g_current = this;
}

Input::~Input() {
    if (g_current == this) g_current = previous_;
}

Input& Input::install(Engine& engine) { return engine.addModule(std::make_unique<Input>()); }
Input* Input::current() { return g_current; }

void Input::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of finger touches. Those carry SDL_TOUCH_MOUSEID and
            // are skipped, or one finger would count as two touches.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                touchDown(kMouseTouchId, {float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only with the left button down; a hovering mouse is not a touch.
            if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                touchMove(kMouseTouchId, {float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) touchUp(kMouseTouchId);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A "natural scrolling" desktop reports the wheel flipped: away from the user is still up.
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            wheel(notches, {float(e.wheel.mouseX), float(e.wheel.mouseY)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already seen as the mouse
            // Finger coordinates come as fractions of the window: x 0.5 on a screen 800 wide
            // becomes 400.
            const glm::vec2 at(e.tfinger.x * float(Screen::width()), e.tfinger.y * float(Screen::height()));
            const long long finger = (long long)e.tfinger.fingerId;
            auto it = fingers_.find(finger);
            if (e.type == SDL_FINGERDOWN) {
                // SDL's finger ids can be large, so each gets a small touch id, kept until the
                // finger lifts. A repeated down for a known finger keeps its id.
                if (it == fingers_.end()) it = fingers_.emplace(finger, freeTouchId()).first;
                touchDown(it->second, at);
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    touchMove(it->second, at);
                } else {
                    touchUp(it->second);
                    fingers_.erase(it);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat would put a key down again after releaseAll had let it go on a lost focus.
            if (e.key.repeat) break;
            // By position, not by label: WASD is where it is on a QWERTY keyboard on any layout.
            if (auto name = KeyNames::fromScancode(e.key.keysym.scancode)) {
                if (e.type == SDL_KEYDOWN)
                    keyDown(*name);
                else
                    keyUp(*name);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases are queued before the focus change, so they are applied, and heard by
                // the listener, first.
                releaseAll();
                focusChanged(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focusChanged(true);
            }
            break;
        default: break;
    }
}

using Kind = InputEvent::Kind;

// Under the replay lock live input must not mix with the recording. Key downs and pad presses go
// to viewerPending_; the rest, releases included, is dropped.
void Input::queue(InputEvent e) {
    if (!replayLock_)
        pending_.push_back(std::move(e));
    else if (e.kind == Kind::KeyDown || (e.kind == Kind::PadButton && e.position.x > 0.5f))
        viewerPending_.push_back(std::move(e));
}

// The event's fields serve several kinds: id holds a touch id, a pad id or the wheel's notches,
// and position.x holds a button's state, an axis value or the focus.
void Input::touchDown(int id, const glm::vec2& p) { queue({Kind::TouchDown, id, p, {}}); }
void Input::touchMove(int id, const glm::vec2& p) { queue({Kind::TouchMove, id, p, {}}); }
void Input::touchUp(int id) { queue({Kind::TouchUp, id, {}, {}}); }
void Input::keyDown(const std::string& k) { queue({Kind::KeyDown, 0, {}, k}); }
void Input::keyUp(const std::string& k) { queue({Kind::KeyUp, 0, {}, k}); }

void Input::wheel(int notches, const glm::vec2& at) {
    if (notches != 0) queue({Kind::Wheel, notches, at, {}});
}

// Goes straight to pending_, past the replay lock that holds live input back. A kind outside the
// list is ignored.
void Input::replay(const InputEvent& e) {
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::PadAdded:
        case Kind::PadRemoved:
        case Kind::PadButton:
        case Kind::PadAxis:
        case Kind::Focus:
        case Kind::Wheel: pending_.push_back(e); break;
        default: break;
    }
}

void Input::padAdded(int id, const std::string& name) { queue({Kind::PadAdded, id, {}, name}); }
void Input::padRemoved(int id) { queue({Kind::PadRemoved, id, {}, {}}); }

void Input::padButton(int id, PadButton b, bool down) {
    // Count is the number of buttons, not a button, and would index past the held array.
    if (b >= PadButton::Count) return;
    queue({Kind::PadButton, id, {down ? 1.0f : 0.0f, 0}, PadNames::name(b)});
}

void Input::padAxis(int id, PadAxis a, float value) {
    // NaN or infinity is stopped before it can enter the queue.
    if (a >= PadAxis::Count || !std::isfinite(value)) return;
    queue({Kind::PadAxis, id, {value, 0}, PadNames::name(a)});
}

void Input::focusChanged(bool focused) { queue({Kind::Focus, 0, {focused ? 1.0f : 0.0f, 0}, {}}); }

bool Input::isPadHeld(PadButton b) const {
    // A blocked game reads every button as up, though p.held goes on following the real pads.
    if (blocked_ || b >= PadButton::Count) return false;
    for (auto& p : pads_)
        if (p.held[size_t(b)]) return true;
    return false;
}

// The pad pushed furthest wins, sign kept: -0.8 on one and 0.5 on another give -0.8. On equal
// strength the earlier pad in pads_ counts.
float Input::padValue(PadAxis a) const {
    float best = 0;
    if (blocked_ || a >= PadAxis::Count) return best;
    for (auto& p : pads_)
        if (std::fabs(p.axes[size_t(a)]) > std::fabs(best)) best = p.axes[size_t(a)];
    return best;
}

// The result points into pads_, so adding or removing a pad makes it stale.
Input::Pad* Input::findPad(int id) {
    for (auto& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

// Both events land in the same frame; beginFrame shows the touch as Began for that frame and Ended
// in the next.
void Input::tap(const glm::vec2& p) {
    const int id = freeTouchId();
    touchDown(id, p);
    touchUp(id);
}

// The touch stays down until the caller passes the returned id to touchUp. Without a screen
// position nothing is queued and the result is empty.
std::optional<int> Input::hold(const SceneObject& object) {
    auto at = Picking::screenPositionOf(object);
    if (!at) return std::nullopt;
    const int id = freeTouchId();
    touchDown(id, *at);
    return id;
}

// Works from the state already applied and only queues the releases, so the containers are not
// changed while they are walked. Sticks and triggers off centre are queued back to 0.
void Input::releaseAll() {
    for (auto& t : touches_) touchUp(t.id);
    for (auto& k : held_) keyUp(k);
    for (auto& p : pads_) {
        for (size_t b = 0; b < p.held.size(); ++b)
            if (p.held[b]) padButton(p.id, PadButton(b), false);
        for (size_t a = 0; a < p.axes.size(); ++a)
            if (p.axes[a] != 0) padAxis(p.id, PadAxis(a), 0);
    }
    // Forgotten at once: later motion or lifting of these fingers finds no entry and is ignored
    // until they go down again.
    fingers_.clear();
}

// Gives the lowest id from 1 up that no live touch, queued touch event or tracked finger uses:
// with 1, 2 and 4 taken it returns 3. The id is not reserved until a touchDown with it is queued.
int Input::freeTouchId() const {
    std::set<int> used;
    for (auto& t : touches_)
        if (t.phase != TouchPhase::Ended) used.insert(t.id);
    for (auto& p : pending_)  // ids of pending downs (and ups: reused next frame)
        if (p.kind == Kind::TouchDown || p.kind == Kind::TouchMove || p.kind == Kind::TouchUp) used.insert(p.id);
    for (auto& [f, id] : fingers_) used.insert(id);
    int id = 1;
    while (used.count(id)) ++id;
    return id;
}

Touch* Input::find(int id) {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

// Call once per frame, before game code reads input. Edges such as wentDown_ last until the next
// call, while held_, the pads' state and focused_ carry over.
void Input::beginFrame() {
    wentDown_.clear();
    wentUp_.clear();
    padWentDown_ = {};
    padWentUp_ = {};
    lostFocus_ = false;
    wheelDelta_ = 0;
    viewerKeys_.clear();
    viewerPad_ = {};
    // Viewer presses last one frame and have no held state, since their releases are not queued.
    for (auto& e : viewerPending_) {
        if (e.kind == Kind::KeyDown)
            viewerKeys_.insert(e.name);
        else if (auto b = PadNames::button(e.name))
            viewerPad_[size_t(*b)] = true;
    }
    viewerPending_.clear();
    // A touch reported as ended last frame is gone; one that went down and up within a frame ends now.
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
        touches_.end());
    for (auto& t : touches_) {
        t.delta = {0, 0};
        // A live touch is Stationary unless an event below moves it; one marked in endNextFrame_
        // gets its postponed end now.
        t.phase = endNextFrame_.count(t.id) ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    endNextFrame_.clear();

    // The queue is taken out first, so input injected by the listener or a touch callback waits
    // for the next frame instead of growing the list being walked.
    auto events = std::move(pending_);
    pending_.clear();
    for (auto& e : events) {
        // Under an overlay the game hears nothing, but a pad plugged in or out is still the game's pad.
        if (listener_ && (!blocked_ || e.kind == Kind::PadAdded || e.kind == Kind::PadRemoved)) listener_(e);
        switch (e.kind) {
            case Kind::TouchDown:
                // A second down for a touch already live is treated as a move, so it does not
                // begin twice.
                if (Touch* t = find(e.id); t && t->phase != TouchPhase::Ended) {
                    t->delta += e.position - t->position;
                    t->position = e.position;
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                } else if (!t) {
                    touches_.push_back(Touch{e.id, e.position, {0, 0}, TouchPhase::Began});
                } else {
                    // Lifted last frame and down again: a new touch with the same id.
                    *t = Touch{e.id, e.position, {0, 0}, TouchPhase::Began};
                }
                break;
            case Kind::TouchMove:
                if (Touch* t = find(e.id); t && t->phase != TouchPhase::Ended) {
                    // Moves within a frame add up: from x 10 to 13 to 18 gives a delta of 8. A
                    // touch that began this frame stays Began, so its start is not hidden by the
                    // motion.
                    t->delta += e.position - t->position;
                    t->position = e.position;
                    if (t->phase != TouchPhase::Began && t->delta != glm::vec2(0, 0)) t->phase = TouchPhase::Moved;
                }
                break;
            case Kind::TouchUp:
                if (Touch* t = find(e.id); t && t->phase != TouchPhase::Ended) {
                    // Down and up in frame 5 reads as Began in 5 and Ended in 6, and the touch is
                    // gone in 7.
                    if (t->phase == TouchPhase::Began)
                        endNextFrame_.insert(t->id);  // never lose a tap: it is seen down for a frame
                    else
                        t->phase = TouchPhase::Ended;
                }
                break;
            case Kind::KeyDown:
                // A down for a key already held makes no new edge. Down and up in one frame leave
                // the key in both wentDown_ and wentUp_ but not in held_.
                if (held_.insert(e.name).second) wentDown_.insert(e.name);
                break;
            case Kind::KeyUp:
                if (held_.erase(e.name)) wentUp_.insert(e.name);
                break;
            case Kind::PadAdded:
                // A pad announced again keeps its buttons and axes and takes the new name.
                if (Pad* p = findPad(e.id))
                    p->name = e.name;
                else
                    pads_.push_back(Pad{e.id, e.name, {}, {}});
                break;
            case Kind::PadRemoved:
                if (Pad* p = findPad(e.id)) {
                    // Buttons held on a pad that is unplugged count as released, so the game sees
                    // them go up.
                    for (size_t b = 0; b < p->held.size(); ++b)
                        if (p->held[b]) padWentUp_[b] = true;
                    pads_.erase(pads_.begin() + (p - pads_.data()));
                }
                break;
            case Kind::PadButton: {
                // Events of a pad that was never announced are dropped: nothing could lift them later.
                Pad* p = findPad(e.id);
                auto b = PadNames::button(e.name);
                if (!p || !b) break;
                const bool down = e.position.x != 0;
                // An edge is noted only when the state changes. Edges are kept per button, not per
                // pad, and a quick press and release sets both.
                if (p->held[size_t(*b)] != down) (down ? padWentDown_ : padWentUp_)[size_t(*b)] = true;
                p->held[size_t(*b)] = down;
                break;
            }
            case Kind::PadAxis: {
                Pad* p = findPad(e.id);
                auto a = PadNames::axis(e.name);
                // Replayed events skip the checks in padAxis, so the value is tested again before
                // it is clamped.
                if (!p || !a || !std::isfinite(e.position.x)) break;
                const bool trigger = *a == PadAxis::LeftTrigger || *a == PadAxis::RightTrigger;
                // Triggers have no negative side: -0.2 becomes 0 for a trigger but stays -0.2 for
                // a stick.
                p->axes[size_t(*a)] = std::clamp(e.position.x, trigger ? 0.0f : -1.0f, 1.0f);
                break;
            }
            case Kind::Wheel: {
                // Summed in 64 bits and clamped, so no run of events can overflow the frame's count.
                const long long sum = (long long)wheelDelta_ + e.id;
                wheelDelta_ = int(std::clamp(sum, -1000000LL, 1000000LL));
                wheelAt_ = e.position;
                break;
            }
            case Kind::Focus:
                // Marks the change from focused to unfocused, and stays set for the frame even if
                // focus returns later in the same queue.
                if (e.position.x == 0 && focused_) lostFocus_ = true;
                focused_ = e.position.x != 0;
                break;
            default: break;
        }
    }
    // Runs after the whole queue, so callbacks see the frame's final touches, keys and pads.
    deliverColliderTouches();
}

void Input::setBlocked(bool on) {
    // Needed only when a block ends; unblocking twice does not drop what has been pressed since.
    // The listener calls made inside happen while blocked_ is still set.
    if (blocked_ && !on) forgetHeld();
    blocked_ = on;
}

void Input::forgetHeld() {
    // Everything held now went down under the overlay (it appears only when nothing is held, and a
    // lost focus lets go of everything): the game neither saw it go down nor sees it go up. Later
    // events of these touches, keys and buttons find nothing held and change nothing, live or replayed.
    touches_.clear();
    // fingers_ is left as it is: a finger still on the screen keeps its id, so no new touch can
    // take it and be moved or ended by that finger.
    endNextFrame_.clear();
    pressed_.clear();
    held_.clear();
    wentDown_.clear();
    wentUp_.clear();
    for (auto& p : pads_) p.held = {};
    padWentDown_ = {};
    padWentUp_ = {};
    // Sticks and triggers have no going down: the game (and a recording of it) takes them as they stand.
    if (!listener_) return;
    for (auto& p : pads_)
        for (size_t a = 0; a < p.axes.size(); ++a)
            listener_({Kind::PadAxis, p.id, {p.axes[a], 0}, PadNames::name(PadAxis(a))});
}

// True when nothing is pressed and no press is waiting in the queue. Sticks and triggers count
// beyond half way, so drift of 0.3 is idle and 0.7 is not. A queued release does not cancel a
// press before it.
bool Input::idle() const {
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) return false;
    if (!held_.empty()) return false;
    for (const Pad& p : pads_) {
        for (bool b : p.held)
            if (b) return false;
        for (float a : p.axes)
            if (std::fabs(a) > 0.5f) return false;
    }
    for (const InputEvent& e : pending_) {
        const bool down = e.kind == Kind::TouchDown || e.kind == Kind::KeyDown ||
                          (e.kind == Kind::PadButton && e.position.x != 0) ||
                          (e.kind == Kind::PadAxis && std::fabs(e.position.x) > 0.5f);
        if (down) return false;
    }
    return true;
}

void Input::deliverColliderTouches() {
    // Callbacks may inject input or change the scene: work from a copy of this frame's touches.
    const std::vector<Touch> now = touches_;
    for (const Touch& t : now) {
        if (t.phase == TouchPhase::Began) {
            if (blocked_) continue;  // a release still reaches what was pressed before the block
            auto pick = Picking::pick(t.position);
            if (!pick || !pick->object) continue;
            // Remembers what was pressed, so the release goes to this object even if the touch
            // ends elsewhere.
            pressed_[t.id] = pick->object;
            sendTouchDown(*pick->object.get());
        } else if (t.phase == TouchPhase::Ended) {
            auto it = pressed_.find(t.id);
            if (it == pressed_.end()) continue;
            // The handle is copied and the entry erased before the callback, which may itself
            // change pressed_. If the object is gone the handle gives null and no release is sent.
            Handle<SceneObject> h = it->second;
            pressed_.erase(it);
            if (SceneObject* o = h.get()) sendTouchUp(*o);
        }
    }
}

namespace {
// Callbacks may add or remove behaviours or destroy the object: hold it and walk by index.
template <class Call>
void eachTouchable(SceneObject& o, Call call) {
    auto keep = o.shared_from_this();
    // The size is read again on each pass, so a list that shrinks during a callback is not
    // overrun.
    for (size_t i = 0; i < o.behaviours().size(); ++i) {
        auto b = o.behaviours()[i];
        // Checked when its turn comes: a behaviour disabled by an earlier one in the same walk
        // gets no call.
        if (b->alive() && b->isActiveAndEnabled()) call(*b);
        if (!o.alive()) break;
    }
}
}  // namespace

void Input::sendTouchDown(SceneObject& object) {
    eachTouchable(object, [](Behaviour& b) { b.onTouchDown(); });
}

void Input::sendTouchUp(SceneObject& object) {
    eachTouchable(object, [](Behaviour& b) { b.onTouchUp(); });
}

}  // namespace eng
