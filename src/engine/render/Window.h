#pragma once
// The desktop window: opens it, owns the event pump, toggles fullscreen on F11 and reports a close.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/EventListener.h"

struct SDL_Window;

namespace eng {

class Window {
public:
    struct Options {
        std::string title = "Game";
        int width = 1280;
        int height = 720;
        bool resizable = true;
    };

    /// Opens a window. Without a display returns nullptr and sets `error` to one line that names the
    /// headless command.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    /// The window's size in pixels.
    int width() const;
    int height() const;

    /// Listeners get every event in arrival order; they must outlive the window or be removed.
    void addListener(EventListener* l);

    /// Takes all pending events: F11 toggles fullscreen, closing the window or SDL_QUIT sets
    /// quitRequested(), every event goes to the listeners. Returns how many there were.
    int pumpEvents();
    bool quitRequested() const { return quit_; }
    /// Sleeps until an event arrives or `milliseconds` pass; true when one is waiting (it is left for
    /// pumpEvents).
    bool waitForEvent(int milliseconds);
    void toggleFullscreen();
    /// Fullscreen on the window's display (the desktop's own mode), or a window again.
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    /// Told each time fullscreen really changed (F11 or setFullscreen), with the new state.
    std::function<void(bool)> onFullscreenChanged;
    /// The refresh rate of the display the window is on, in frames a second; 0 when it does not say.
    int displayRefreshRate() const;

    /// The message shown when no display is available.
    static std::string noDisplayMessage(const std::string& reason);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    std::vector<EventListener*> listeners_;
    bool quit_ = false;
    bool fullscreen_ = false;
    bool ownsVideo_ = false;
};

}  // namespace eng
