#pragma once
// SDL's game-controller side of the input: opens every pad SDL knows when it is plugged in (and those
// present at start), closes it when it goes, and turns its button and axis events into the input
// module's pad events. Window runs only; headless runs and tests feed Input's pad events directly.
#include <cstddef>
#include <map>

#include "engine/render/EventListener.h"

struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own declaration

namespace eng {

class Input;

class Gamepads final : public EventListener {
public:
    /// Starts SDL's game-controller subsystem; pads then arrive as events. `logAtInfo` logs each
    /// pad's name and SDL's mapping at info level (`--pad-log`); otherwise at debug level.
    explicit Gamepads(bool logAtInfo = false);
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Whether SDL's game-controller subsystem started (false: no pads in this run, said once).
    bool started() const { return started_; }
    /// Pads open now.
    size_t openCount() const { return open_.size(); }

    /// Takes controller events (others are ignored) and hands them to Input::current().
    void handleEvent(const SDL_Event& e) override;
    /// The same, to a given input module (tests).
    void handleEvent(const SDL_Event& e, Input& input);

private:
    bool started_ = false;
    bool logAtInfo_ = false;
    std::map<int, _SDL_GameController*> open_;  // SDL joystick instance id → pad
};

}  // namespace eng
