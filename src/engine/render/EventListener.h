#pragma once
union SDL_Event;

namespace eng {

/// Receives the window's events (keys, mouse, touches, text input). The application wires the input
/// module to the window through this.
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void handleEvent(const SDL_Event& e) = 0;
};

}  // namespace eng
