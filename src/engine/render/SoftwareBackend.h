#pragma once
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RowCoverage.h"
#include "engine/render/SoftRaster.h"

struct SDL_Window;

namespace eng {

/// Draws with SoftRaster onto an RGBA32 surface it owns. With a window, `present` copies the surface
/// onto the window's own surface (used when no accelerated renderer exists).
///
/// Drawing calls are queued and drawn at `flush` (also before `readPixels` and `present`): knowing
/// the whole pass first lets it skip pixels that later opaque drawing paints over. The picture is
/// the same as drawing each call at once.
class SoftwareBackend final : public RenderBackend {
public:
    /// `window` may be null (headless).
    SoftwareBackend(int w, int h, SDL_Window* window = nullptr);
    ~SoftwareBackend() override;
    SoftwareBackend(const SoftwareBackend&) = delete;
    SoftwareBackend& operator=(const SoftwareBackend&) = delete;

    const char* name() const override { return window_ ? "software (window)" : "software (headless)"; }
    int width() const override;
    int height() const override;
    void resize(int w, int h) override;
    void setClip(const PixelRect* r) override;
    void clear(uint32_t color) override;
    void fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) override;
    void drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                       const SpriteRef& texture) override;
    void flush() override;
    SDL_Surface* readPixels() override;
    void present() override;

    /// Draws every pixel the plain way (no fast paths, no skipping): the picture tests compare with.
    void setReference(bool on) { raster_.setReference(on); }

    /// Whether pixels that later opaque drawing covers are skipped (on by default; the picture is
    /// the same either way).
    void setSkipHidden(bool on) { skipHidden_ = on; }

    /// The drawing surface (RGBA32), valid until the next resize.
    SDL_Surface* surface() const { return surface_; }

private:
    struct Command {
        PixelRect clip;
        bool fill = false;  // a gradient (or clear) of `rect`; otherwise triangles
        PixelRect rect;
        uint32_t top = 0, bottom = 0;
        size_t first = 0, count = 0;  // corners in verts_, three per triangle
        SpriteRef texture;
    };

    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SoftRaster raster_;
    std::vector<Command> queue_;
    std::vector<DrawVertex> verts_;
    RowCoverage coverage_;
    bool skipHidden_ = true;
};

}  // namespace eng
