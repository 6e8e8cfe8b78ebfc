/*
 * Records fills and triangles as commands with their own clip, then replays them through the
 * rasteriser onto one SDL surface. Flush walks the queue twice: from last to first to collect
 * which pixels get painted opaquely, then from first to last to draw while leaving those pixels
 * out of earlier commands. The raster's clip doubles as the current clip between calls, so flush
 * saves and restores it. Reading and presenting flush first, and a change of size drops whatever
 * is still queued.
 */
#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

SoftwareBackend::SoftwareBackend(int w, int h, SDL_Window* window) : window_(window) { resize(w, h); }

SoftwareBackend::~SoftwareBackend() {
    if (surface_) SDL_FreeSurface(surface_);
}

int SoftwareBackend::width() const { return surface_ ? surface_->w : 0; }
int SoftwareBackend::height() const { return surface_ ? surface_->h : 0; }

// Sizes below 1 become 1. An unchanged size returns early and keeps the pixels, the queue and the
// clip; a new one also resets the clip through setTarget.
void SoftwareBackend::resize(int w, int h) {
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (surface_ && surface_->w == w && surface_->h == h) return;
    queue_.clear();  // the contents are undefined after a resize
    verts_.clear();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        log().error("cannot create a {}x{} drawing surface: {}", w, h, SDL_GetError());
        // A null target turns the raster's drawing calls into no-ops, and the empty size makes the
        // clip empty.
        raster_.setTarget(nullptr, 0, 0, 0);
        return;
    }
    // SDL would otherwise alpha-blend this surface when it is blitted to the window; a plain copy
    // is wanted.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    // SDL gives the pitch in bytes while the raster counts 32-bit words: 2560 bytes are 640 words.
    raster_.setTarget(static_cast<uint32_t*>(surface_->pixels), w, h, surface_->pitch / 4);
}

void SoftwareBackend::setClip(const PixelRect* r) {
    if (r)
        raster_.setClip(*r);
    else
        raster_.resetClip();
}

// Queued as a gradient between two equal colours over the current clip, so flush needs no separate
// case for it.
void SoftwareBackend::clear(uint32_t color) {
    color |= 0xff000000u;
    PixelRect c = raster_.clip();
    queue_.push_back({c, true, c, color, color, 0, 0, {}});
    ++stats_.drawCalls;
}

void SoftwareBackend::fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) {
    // The rectangle is kept unclipped next to the clip, because the colour of a row depends on its
    // place in the full height.
    queue_.push_back({raster_.clip(), true, r, top, bottom, 0, 0, {}});
    ++stats_.drawCalls;
}

// Corners are copied and indices resolved here, so the queue does not refer to the caller's arrays
// at flush. The call is counted even when nothing ends up queued.
void SoftwareBackend::drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                                    const SpriteRef& texture) {
    ++stats_.drawCalls;
    if (!v || count == 0) return;
    const size_t first = verts_.size();
    // Triangles a pixel or more beyond the clip cover no pixel centre inside it: they are not queued
    // (long terrain outlines reach far past the view).
    const PixelRect clip = raster_.clip();
    const float x0 = float(clip.x) - 1, y0 = float(clip.y) - 1;
    const float x1 = float(clip.x + clip.w) + 1, y1 = float(clip.y + clip.h) + 1;
    auto outside = [&](const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        // Rejected only when all three corners are beyond the same side. With a clip of 0 to 100,
        // corners all at x <= -1 or all at x >= 101 are dropped; NaN corners fail these
        // comparisons and are left for the raster to reject.
        return (a.x <= x0 && b.x <= x0 && c.x <= x0) || (a.x >= x1 && b.x >= x1 && c.x >= x1) ||
               (a.y <= y0 && b.y <= y0 && c.y <= y0) || (a.y >= y1 && b.y >= y1 && c.y >= y1);
    };
    if (indices) {
        for (size_t i = 0; i + 2 < indexCount; i += 3) {
            size_t a = size_t(indices[i]), b = size_t(indices[i + 1]), c = size_t(indices[i + 2]);
            if (a >= count || b >= count || c >= count || outside(v[a], v[b], v[c])) continue;
            verts_.push_back(v[a]);
            verts_.push_back(v[b]);
            verts_.push_back(v[c]);
        }
    } else {
        for (size_t i = 0; i + 2 < count; i += 3)
            if (!outside(v[i], v[i + 1], v[i + 2])) {
                verts_.push_back(v[i]);
                verts_.push_back(v[i + 1]);
                verts_.push_back(v[i + 2]);
            }
    }
    if (verts_.size() == first) return;
    // Stores an offset rather than a pointer, since verts_ may move its memory as later calls add
    // corners.
    queue_.push_back({raster_.clip(), false, {}, 0, 0, first, verts_.size() - first, texture});
}

void SoftwareBackend::flush() {
    if (queue_.empty()) return;
    const PixelRect clip = raster_.clip();
    const int n = int(queue_.size());
    // Front to back: which pixels each command's successors paint opaquely.
    bool skip = false;
    if (skipHidden_ && !raster_.reference()) {
        coverage_.reset(height());
        // Going backwards means that when command i is committed, the commands after it have
        // already been entered. The numbers passed to commit have to match those given to
        // setCoverage below.
        for (int i = n - 1; i >= 0; --i) {
            const Command& c = queue_[size_t(i)];
            // Both passes must use the command's own clip; a wider one here would mark pixels that
            // are never painted. Textured commands are left out because their texels may be
            // translucent.
            raster_.setClip(c.clip);
            if (c.fill)
                raster_.addRectCoverage(c.rect, coverage_);
            else if (!c.texture)
                raster_.addCoverage(&verts_[c.first], c.count, nullptr, 0, coverage_);
            coverage_.commit(i);
        }
        coverage_.startDrawing();
        skip = !coverage_.empty();
    }
    raster_.resetCounters();
    for (int i = 0; i < n; ++i) {
        const Command& c = queue_[size_t(i)];
        raster_.setClip(c.clip);
        // With nothing covered, a null coverage spares the raster a lookup on every row.
        raster_.setCoverage(skip ? &coverage_ : nullptr, i);
        if (c.fill)
            raster_.fillVerticalGradient(c.rect, c.top, c.bottom);
        else
            raster_.drawTriangles(&verts_[c.first], c.count, nullptr, 0, c.texture.get());
    }
    // The clip in the raster now belongs to the last command, so the caller's is put back for
    // whatever is queued next.
    raster_.setCoverage(nullptr, 0);
    raster_.setClip(clip);
    stats_.triangles += raster_.trianglesDrawn();
    queue_.clear();
    verts_.clear();
}

// Returns a separate copy that the caller has to free, or null when there is no surface or the
// copy fails.
SDL_Surface* SoftwareBackend::readPixels() {
    if (!surface_) return nullptr;
    flush();
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) log().error("cannot copy the drawing surface: {}", SDL_GetError());
    return copy;
}

void SoftwareBackend::present() {
    // Done before the window check so that the queue is emptied in headless use as well.
    flush();
    if (!window_ || !surface_) return;
    // Fetched on every call, because SDL invalidates the window surface when the window changes
    // size. SDL owns it, so it is not freed here.
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    if (ws->w != surface_->w || ws->h != surface_->h) {
        SDL_BlitScaled(surface_, nullptr, ws, nullptr);
    } else {
        SDL_BlitSurface(surface_, nullptr, ws, nullptr);
    }
    SDL_UpdateWindowSurface(window_);
}

}  // namespace eng
