#pragma once
// The drawing module: each frame it draws every active camera in depth order (its drawables sorted
// far to near), then the screen overlays (interface canvases), and shows the result. Headless it
// draws with the software rasteriser onto a surface of the given size; screenshots write PNGs of
// exactly that picture.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Module.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TransformCache.h"

struct SDL_Surface;

namespace eng {

class Window;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Renderer final : public Module {
public:
    /// Software drawing onto an off-screen surface (headless runs, tests, benchmarks).
    static std::unique_ptr<Renderer> createHeadless(int width = 1280, int height = 720);
    /// How a window draws. Auto: the accelerated renderer where it runs on a graphics card, else the
    /// software rasteriser (Mesa's software OpenGL is slower than it); Software: the rasteriser;
    /// Gpu: the accelerated renderer whatever its driver (software when none can be made).
    enum class Choice { Auto, Software, Gpu };
    /// The choice a flag's word names ("auto", "software", "gpu"), if any.
    static std::optional<Choice> choiceNamed(std::string_view name);

    /// Draws into a window as `choice` says (vsync when asked).
    static std::unique_ptr<Renderer> createForWindow(Window& window, bool vsync = true, Choice choice = Choice::Auto);
    ~Renderer() override;

    /// The renderer of the process that was created last and is still alive, or nullptr.
    static Renderer* current();

    /// Whether the frame hook draws every frame. Headless runs turn it off and draw only for
    /// screenshots, which keeps simulation fast.
    bool drawEachFrame = true;

    /// Module hook: renders the frame and shows it (the first time, logs when: a window's start).
    ModuleSlot slot() const override { return ModuleSlot::Drawing; }
    void draw() override;
    void sceneUnloading() override;
    void endFrame() override;

    /// Draws the current scene into the target without showing it.
    void renderFrame();
    /// Renders the current state now and writes it as a PNG. False (with a log line) on failure.
    bool screenshot(const std::string& path);
    /// Renders now and returns a copy of the picture (RGBA32), or null on failure.
    SurfacePtr capture();

    RenderBackend& backend() { return *backend_; }
    const FrameStats& lastStats() const { return last_; }
    const char* backendName() const { return backend_->name(); }
    int width() const { return backend_->width(); }
    int height() const { return backend_->height(); }
    /// Headless only: changes the surface size (and the screen size the cameras use).
    void resize(int w, int h);

private:
    explicit Renderer(std::unique_ptr<RenderBackend> b, Window* window);
    void syncSize();

    std::unique_ptr<RenderBackend> backend_;
    Window* window_ = nullptr;
    FrameStats last_;
    TransformCache transforms_;
    Renderer* previous_ = nullptr;
    bool shownOnce_ = false;
};

}  // namespace eng
