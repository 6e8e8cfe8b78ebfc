#pragma once
// Whether a window's OpenGL could draw on a graphics card, asked without making a GL context: making
// one on Mesa's software driver loads LLVM (most of a window run's memory and 50 ms of its start) only
// to learn that the game's own rasteriser is faster there.
struct SDL_Window;

namespace eng {

class GpuProbe {
public:
    enum class Answer {
        NoGpu,  // OpenGL would draw in software here: do not try it
        Maybe,  // only a GL context can tell (it is made and its driver asked)
    };
    /// An X11 display without DRI2 or DRI3 (Xvfb, a remote display) gives its clients no card to
    /// draw on; LIBGL_ALWAYS_SOFTWARE asks Mesa for software. Anything else: Maybe.
    static Answer ask(SDL_Window* window);
};

}  // namespace eng
