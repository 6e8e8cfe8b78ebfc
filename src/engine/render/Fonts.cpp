/*
 * Finds the font files and hands out open fonts, remembering every answer in one process-wide
 * State. font() starts the font library on first need, asks file() for the path and caches the
 * result by style and pixel size. file() tries fontconfig first and the fixed path second.
 * Failures are cached like successes, and the latest message stays in the state for error().
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/ChildProcess.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct State {
    // In each pair, index 0 is regular and 1 is bold.
    bool searched[2] = {false, false};
    std::string files[2];
    std::string error;
    // Keyed by pixel size; a null entry records a failed opening.
    std::map<int, TTF_Font*> open[2];
};

State& state() {
    static State s;
    return s;
}

// Asks fontconfig's fc-match (started directly: no shell, none of the game's descriptors).
std::string fcMatch(bool bold) {
    std::string out, ignored;
    if (!ChildProcess::output({"fc-match", "-f", "%{file}", bold ? "DejaVu Sans:style=Bold" : "DejaVu Sans"}, 4096, out,
                              ignored))
        return {};
    // fontconfig falls back to any font; only a DejaVu Sans file of the right style is accepted.
    std::string name = std::filesystem::path(out).filename().string();
    std::string want = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    return name == want && std::filesystem::exists(out) ? out : std::string();
}

// Fonts stay open for the process; they are closed at exit so leak checkers see a clean shutdown.
void closeAllAtExit() {
    State& s = state();
    for (auto& m : s.open) {
        for (auto& [k, f] : m)
            if (f) TTF_CloseFont(f);
        m.clear();
    }
    // The library may shut down only after its fonts are closed, hence the loop first.
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace

const std::string& Fonts::file(bool bold) {
    State& s = state();
    int i = bold ? 1 : 0;
    if (s.searched[i]) return s.files[i];
    // Set before the search, so an unsuccessful one is remembered too and fc-match is started at
    // most once per style.
    s.searched[i] = true;
    std::string f = fcMatch(bold);
    if (f.empty()) {
        std::string std = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                               : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (std::filesystem::exists(std)) f = std;
    }
    // Reached only when both bold lookups fail. The inner call passes false, so the recursion goes
    // one level deep.
    if (f.empty() && bold) f = file(false);  // regular stands in for bold
    if (f.empty()) {
        s.error =
            "no DejaVu Sans font found (fontconfig and /usr/share/fonts/truetype/dejavu/); "
            "install fonts-dejavu-core";
        log().error("{}", s.error);
    }
    s.files[i] = f;
    return s.files[i];
}

TTF_Font* Fonts::font(int pixelSize, bool bold) {
    State& s = state();
    if (pixelSize < 1) pixelSize = 1;
    auto& open = s.open[bold ? 1 : 0];
    if (auto it = open.find(pixelSize); it != open.end()) return it->second;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            s.error = std::string("the font library did not start: ") + TTF_GetError();
            log().error("{}", s.error);
            // This size and style will not try again, but another size will, because the library
            // still counts as not started.
            return open[pixelSize] = nullptr;
        }
        static bool registered = false;
        // Registered after state() has built its static, so the handler runs at exit before that
        // State is destroyed.
        if (!registered) std::atexit(closeAllAtExit);
        registered = true;
    }
    const std::string& f = file(bold);
    TTF_Font* font = f.empty() ? nullptr : TTF_OpenFont(f.c_str(), pixelSize);
    if (!f.empty() && !font) {
        s.error = "cannot open font " + f + ": " + TTF_GetError();
        log().error("{}", s.error);
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return open[pixelSize] = font;
}

const std::string& Fonts::error() { return state().error; }

}  // namespace eng
