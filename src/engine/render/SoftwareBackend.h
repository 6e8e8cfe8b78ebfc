#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftRaster.h"

struct SDL_Window;

namespace eng {

/// Draws with SoftRaster onto an RGBA32 surface it owns. With a window, `present` copies the surface
/// onto the window's own surface (used when no accelerated renderer exists).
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
    SDL_Surface* readPixels() override;
    void present() override;

    /// The drawing surface (RGBA32), valid until the next resize.
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SoftRaster raster_;
};

}  // namespace eng
