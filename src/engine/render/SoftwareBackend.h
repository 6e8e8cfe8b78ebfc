#pragma once
#include <vector>

#include <SDL_rect.h>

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

    /// A window's frames: the passes of a frame are held until `present`, which compares every queued
    /// command and corner with the frame shown last and draws and copies only the rectangles where
    /// they differ, less the rows that unchanged opaque drawing after them covers (nothing at all
    /// when none remain), or the whole frame after `redrawNext` or when the commands differ in kind
    /// or number. An idle page then costs its frame's bookkeeping, not its pixels. A shaded or
    /// textured span cut by a rectangle's side starts its steps there, so it may come out a shade
    /// apart from the whole frame's (as the 8-pixel runs of shading are); screenshots draw whole
    /// frames. Off by default (every flush draws at once).
    void setKeepUnchanged(bool on) override;
    void redrawNext() override { redrawNext_ = true; }
    uint64_t framesKept() const override { return framesKept_; }

private:
    struct Command {
        PixelRect clip;
        bool fill = false;  // a gradient (or clear) of `rect`; otherwise triangles
        PixelRect rect;
        uint32_t top = 0, bottom = 0;
        size_t first = 0, count = 0;  // corners in verts_, three per triangle
        SpriteRef texture;
        uint64_t textureVersion = 0;  // the texture's pixels as they were queued
    };
    /// One frame's queued passes (a pass ends at each flush).
    struct Frame {
        std::vector<Command> queue;
        std::vector<DrawVertex> verts;
        std::vector<size_t> passEnds;
        void clear() { queue.clear(), verts.clear(), passEnds.clear(); }
        void endPass();
        /// The pixels command `i` may touch (its clip, or its corners' reach within it).
        PixelRect box(size_t i) const;
        /// False when the commands differ in kind or number from `shown` (the frame is drawn whole);
        /// else `out` holds rectangles covering every pixel that may differ (none: the same picture)
        /// and `after` is the index after the last command that differs.
        bool changedArea(const Frame& shown, std::vector<PixelRect>& out, size_t& after) const;
    };

    void drawCommands(size_t begin, size_t end, const PixelRect* limit);
    void drawHeldPasses(const PixelRect* limit);
    /// Drops the rows of areas_ that commands from `after` on paint opaquely.
    void trimHidden(size_t after);
    static bool overlaps(const PixelRect& a, const PixelRect& b);
    static bool contains(const PixelRect& outer, const PixelRect& inner);
    static PixelRect intersection(const PixelRect& a, const PixelRect& b);
    static PixelRect cornersBox(const DrawVertex* v, size_t count);
    static void addArea(std::vector<PixelRect>& areas, PixelRect r);

    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SoftRaster raster_;
    Frame frame_;  // what is queued now
    Frame shown_;  // the frame on the window, while frames are kept
    bool keepUnchanged_ = false;
    bool redrawNext_ = true;
    uint64_t framesKept_ = 0;
    std::vector<PixelRect> areas_;  // where the frame being shown differs from the last
    std::vector<SDL_Rect> rects_;
    /// A command as one drawing call draws it: its corners in verts_, or in limited_ (the triangles
    /// that reach the area a limited draw is held to).
    struct Drawn {
        size_t command;
        size_t first, count;
        bool limited;
    };
    std::vector<Drawn> drawn_;
    std::vector<DrawVertex> limited_;
    RowCoverage coverage_;
    bool skipHidden_ = true;
};

}  // namespace eng
