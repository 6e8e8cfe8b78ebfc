/*
 * Wraps one SDL window from opening to closing. open is the way to get an instance, and it reports
 * failure through a message and a null pointer. After that pumpEvents drives things: it updates
 * the quit flag, the shared Screen size and fullscreen, then passes each event to the listeners.
 * The destructor undoes just what this object set up.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng {

std::string Window::noDisplayMessage(const std::string& reason) {
    return "No display available (" + reason + "); run without a window: ./play --headless --script FILE";
}

std::unique_ptr<Window> Window::open(const Options& o, std::string& error) {
    std::unique_ptr<Window> w(new Window());
    // Video may already be running for another user, so ownsVideo_ records whether this window
    // started it. It is set before the later checks, so their early returns also shut the
    // subsystem down through the destructor.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = noDisplayMessage(SDL_GetError());
            return nullptr;
        }
        w->ownsVideo_ = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers start without error but show nothing, so they count as having no display.
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) {
        error = noDisplayMessage(std::string("video driver '") + driver + "'");
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->window_) {
        error = noDisplayMessage(SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    // Reads the size back from SDL because the system may grant another one than was asked for.
    Screen::setSize(w->width(), w->height());
    return w;
}

Window::~Window() {
    // The window has to go before the video subsystem it belongs to. It is null when open failed
    // early.
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void Window::addListener(EventListener* l) {
    // Null and repeated listeners are ignored, so one listener does not get the same event twice.
    if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void Window::toggleFullscreen() { setFullscreen(!fullscreen_); }

void Window::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    // The state and the callback follow only after SDL agrees, so a failed switch leaves
    // fullscreen_ as it was.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log().warn("fullscreen not switched: {}", SDL_GetError());
        return;
    }
    fullscreen_ = on;
    if (onFullscreenChanged) onFullscreenChanged(on);
}

int Window::displayRefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return 0;
    return mode.refresh_rate;
}

// Passing no event structure is what makes SDL leave the event in the queue.
bool Window::waitForEvent(int milliseconds) { return SDL_WaitEventTimeout(nullptr, milliseconds) == 1; }

int Window::pumpEvents() {
    SDL_Event e;
    int count = 0;
    while (SDL_PollEvent(&e)) {
        ++count;
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                // SDL sends this for resizes by the user and by the program alike, so Screen also
                // follows a fullscreen switch.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::setSize(e.window.data1, e.window.data2);
                break;
            case SDL_KEYDOWN:
                // Without the repeat test, holding F11 would flip the mode back and forth.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
                break;
            default: break;
        }
        // Listeners come after the window's own handling, so on a resize they already see the new
        // Screen size.
        for (EventListener* l : listeners_) l->handleEvent(e);
    }
    return count;
}

}  // namespace eng
