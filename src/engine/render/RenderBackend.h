#pragma once
// Where drawing goes: the software rasteriser onto a surface, or an SDL_Renderer (a window's
// accelerated renderer). The renderer speaks only this small table of operations.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Sprite.h"
#include "engine/render/DrawTypes.h"

struct SDL_Surface;

namespace eng {

/// Counts of one drawn frame, for benchmarks and tests.
struct FrameStats {
    size_t drawables = 0;
    size_t culled = 0;  // of those, left out as outside the view
    size_t triangles = 0;
    size_t drawCalls = 0;
    size_t cameras = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    /// Drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Makes the target match a new size (window resize); contents are undefined afterwards.
    virtual void resize(int w, int h) = 0;
    virtual void beginFrame() {}
    /// Limits drawing to `r`; nullptr: the whole target.
    virtual void setClip(const PixelRect* r) = 0;
    /// Fills the clip rectangle with an opaque colour.
    virtual void clear(uint32_t color) = 0;
    virtual void fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) = 0;
    /// Triangles with optional texture; the sprite is uploaded (or refreshed, by version) on use.
    virtual void drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                               const SpriteRef& texture) = 0;
    /// Sends queued geometry to the target.
    virtual void flush() {}
    /// A new RGBA32 surface holding what the target shows now (caller frees it); nullptr with a log
    /// line on failure.
    virtual SDL_Surface* readPixels() = 0;
    /// Shows the frame (window back ends); headless targets keep it for screenshots.
    virtual void present() {}
    /// Window back ends that can tell: `present` leaves the window as it is when the frame would
    /// draw the picture it already shows. No effect where unsupported.
    virtual void setKeepUnchanged(bool) {}
    /// The next `present` shows its frame even if unchanged (the window was uncovered, resized, or
    /// the player did something).
    virtual void redrawNext() {}
    /// Frames `present` left as they were, for the log.
    virtual uint64_t framesKept() const { return 0; }
    virtual FrameStats& stats() { return stats_; }

protected:
    FrameStats stats_;
};

}  // namespace eng
