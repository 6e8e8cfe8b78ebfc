/*
 * Feeds SDL's controller events into the input module's pad calls. A device-added event opens the
 * pad and files it in open_ under its joystick instance id; button and axis events pass on when
 * their pad is in open_ and their control has an engine name. Nothing is applied here: Input
 * queues the calls and takes them up in its next beginFrame. If the subsystem does not start,
 * events are ignored for the life of the object.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/QuoteInput.h"
#include "engine/input/Input.h"

namespace eng {

namespace {

// An empty result makes handleEvent drop the event, so a new button needs a case here before Input
// can hear of it.
std::optional<PadButton> padButtonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return std::nullopt;  // paddles, touchpad, misc: not used by the game
    }
}

std::optional<PadAxis> padAxisOf(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

// SDL's axes run -32768..32767 with y pointing down; the engine's run -1..1 (triggers 0..1), y up.
float axisValue(PadAxis a, Sint16 raw) {
    // The two halves have different divisors because Sint16 reaches one step further down: -32768
    // / 32768 is -1 and 32767 / 32767 is 1. A single divisor would overshoot -1 or fall short of
    // 1.
    float v = raw < 0 ? float(raw) / 32768.0f : float(raw) / 32767.0f;
    // A stick pushed fully up arrives as -32768, becomes -1 and leaves as 1. Triggers are not
    // flipped.
    if (a == PadAxis::LeftY || a == PadAxis::RightY) v = -v;
    return v;
}

}  // namespace

Gamepads::Gamepads(bool logAtInfo) : logAtInfo_(logAtInfo) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log().warn("game pads: SDL's game-controller support did not start ({}); pads are not read", SDL_GetError());
        return;
    }
    // Set after success, so the destructor's quit call matches exactly one init that worked.
    started_ = true;
}

Gamepads::~Gamepads() {
    // Pads are closed while the subsystem that owns them is still running; quitting first would
    // leave these pointers stale.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    open_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::handleEvent(const SDL_Event& e) {
    if (auto* in = Input::current()) handleEvent(e, *in);
}

void Gamepads::handleEvent(const SDL_Event& e, Input& input) {
    if (!started_) return;
    const auto level = logAtInfo_ ? spdlog::level::info : spdlog::level::debug;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is the device index here; every later event names the joystick instance id.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            // A pad that fails to open gets no entry in open_, so its later button and axis events
            // are filtered out.
            if (!pad) {
                log().warn("game pad {} cannot be opened: {}", e.cdevice.which, SDL_GetError());
                break;
            }
            const int id = int(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)));
            // SDL counts opens of the same device, so this close gives back the extra reference
            // and the pad stored earlier stays open.
            if (open_.count(id)) {  // SDL announces a pad present at start once more
                SDL_GameControllerClose(pad);
                break;
            }
            open_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            char* mapping = SDL_GameControllerMapping(pad);
            // A pad names itself (and SDL_GAMECONTROLLERCONFIG can map it): escaped like any outside text.
            log().log(level, "game pad {} connected: {}, SDL mapping {}", id, quoteInput(name ? name : "unnamed pad"),
                      mapping ? printableLine(mapping) : "(none)");
            // SDL allocates the mapping string for the caller, unlike the name, which belongs to
            // the pad.
            SDL_free(mapping);
            input.padAdded(id, name ? name : "");
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const int id = int(e.cdevice.which);
            auto it = open_.find(id);
            // An id without an entry was not opened here, so Input was not told of it and needs no
            // removal.
            if (it == open_.end()) break;
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            log().log(level, "game pad {} disconnected", id);
            input.padRemoved(id);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Both checks matter: an unmapped button has no engine name, and a pad outside open_
            // was not announced to Input.
            if (auto b = padButtonOf(e.cbutton.button); b && open_.count(int(e.cbutton.which)))
                input.padButton(int(e.cbutton.which), *b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // No dead zone is applied here; small stick drift reaches Input as it is.
            if (auto a = padAxisOf(e.caxis.axis); a && open_.count(int(e.caxis.which)))
                input.padAxis(int(e.caxis.which), *a, axisValue(*a, e.caxis.value));
            break;
        default: break;
    }
}

}  // namespace eng
