#include "engine/render/GpuProbe.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

// Last: with X11 it brings in Xlib's macros.
#include <SDL.h>
#include <SDL_syswm.h>

namespace eng {

namespace {
// XQueryExtension, found in the libX11 that SDL has already loaded (the game does not link it).
using QueryExtension = int (*)(void* display, const char* name, int* opcode, int* event, int* error);

bool x11HasExtension(void* display, const char* name) {
    static void* lib = SDL_LoadObject("libX11.so.6");
    static auto query = lib ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(lib, "XQueryExtension")) : nullptr;
    // Unknown: say yes, and let the GL context decide.
    if (!query) return true;
    int opcode = 0, event = 0, error = 0;
    return query(display, name, &opcode, &event, &error) != 0;
}
}  // namespace

GpuProbe::Answer GpuProbe::ask(SDL_Window* window) {
    if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && std::string(sw) != "0") {
        log().info("LIBGL_ALWAYS_SOFTWARE is set: OpenGL would draw in software");
        return Answer::NoGpu;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return Answer::Maybe;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
        if (!x11HasExtension(info.info.x11.display, "DRI3") && !x11HasExtension(info.info.x11.display, "DRI2")) {
            log().info("the X display offers no direct rendering (no DRI3 or DRI2): OpenGL would draw in software");
            return Answer::NoGpu;
        }
    }
#endif
    return Answer::Maybe;
}

}  // namespace eng
