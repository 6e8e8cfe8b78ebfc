/*
 * Queues clears, gradients and triangles as commands that each carry their own clip, then replays
 * them through one SoftRaster onto an SDL surface. By default a flush replays the queue at once;
 * when frames are kept, a flush only marks a pass boundary and present does the drawing. There,
 * frame_ is compared with shown_, the differing places are gathered in areas_, trimmed, redrawn
 * one by one and copied to the window, after which the two frames swap. The raster's clip serves
 * both as the caller's setting and as scratch state during replay, so every replay has to put it
 * back.
 */
#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

// The window is only stored, and the destructor leaves it alone; the surface is the one resource
// owned here. surface_ starts null, so this resize call cannot take its early return.
SoftwareBackend::SoftwareBackend(int w, int h, SDL_Window* window) : window_(window) { resize(w, h); }

SoftwareBackend::~SoftwareBackend() {
    if (surface_) SDL_FreeSurface(surface_);
}

int SoftwareBackend::width() const { return surface_ ? surface_->w : 0; }
int SoftwareBackend::height() const { return surface_ ? surface_->h : 0; }

// Sizes below 1 become 1. Asking for the current size returns early and keeps both the queue and
// the pixels; any other size drops queued commands undrawn. If no surface can be created, surface_
// stays null, the raster gets an empty target and width and height report 0.
void SoftwareBackend::resize(int w, int h) {
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (surface_ && surface_->w == w && surface_->h == h) return;
    frame_.clear();  // the contents are undefined after a resize
    shown_.clear();
    redrawNext_ = true;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        log().error("cannot create a {}x{} drawing surface: {}", w, h, SDL_GetError());
        raster_.setTarget(nullptr, 0, 0, 0);
        return;
    }
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    // SDL gives the pitch in bytes while the raster counts 32-bit words, hence the division by 4.
    raster_.setTarget(static_cast<uint32_t*>(surface_->pixels), w, h, surface_->pitch / 4);
}

// Affects only commands queued afterwards, since each one copies the clip in force when it is
// queued.
void SoftwareBackend::setClip(const PixelRect* r) {
    if (r)
        raster_.setClip(*r);
    else
        raster_.resetClip();
}

void SoftwareBackend::clear(uint32_t color) {
    // Alpha is forced to full because a clear is queued as a fill, and fills are counted as opaque
    // coverage. Equal top and bottom colours make the gradient flat.
    color |= 0xff000000u;
    PixelRect c = raster_.clip();
    frame_.queue.push_back({c, true, c, color, color, 0, 0, {}});
    ++stats_.drawCalls;
}

void SoftwareBackend::fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) {
    frame_.queue.push_back({raster_.clip(), true, r, top, bottom, 0, 0, {}});
    ++stats_.drawCalls;
}

void SoftwareBackend::drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                                    const SpriteRef& texture) {
    ++stats_.drawCalls;
    if (!v || count == 0) return;
    // Indexed input is expanded into plain corner triples, so replay needs no index list and two
    // frames can be compared corner by corner.
    const size_t first = frame_.verts.size();
    // Triangles a pixel or more beyond the clip cover no pixel centre inside it: they are not queued
    // (long terrain outlines reach far past the view).
    const PixelRect clip = raster_.clip();
    // With a clip of x 0 to 100 the limits are -1 and 101. A triangle is dropped only when all
    // three corners lie beyond the same limit, so one that spans the clip with every corner
    // outside is kept.
    const float x0 = float(clip.x) - 1, y0 = float(clip.y) - 1;
    const float x1 = float(clip.x + clip.w) + 1, y1 = float(clip.y + clip.h) + 1;
    auto outside = [&](const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        return (a.x <= x0 && b.x <= x0 && c.x <= x0) || (a.x >= x1 && b.x >= x1 && c.x >= x1) ||
               (a.y <= y0 && b.y <= y0 && c.y <= y0) || (a.y >= y1 && b.y >= y1 && c.y >= y1);
    };
    if (indices) {
        for (size_t i = 0; i + 2 < indexCount; i += 3) {
            // A negative index turns into a huge size_t and so fails the same check against count
            // as one that is too large.
            size_t a = size_t(indices[i]), b = size_t(indices[i + 1]), c = size_t(indices[i + 2]);
            if (a >= count || b >= count || c >= count || outside(v[a], v[b], v[c])) continue;
            frame_.verts.push_back(v[a]);
            frame_.verts.push_back(v[b]);
            frame_.verts.push_back(v[c]);
        }
    } else {
        for (size_t i = 0; i + 2 < count; i += 3)
            if (!outside(v[i], v[i + 1], v[i + 2])) {
                frame_.verts.push_back(v[i]);
                frame_.verts.push_back(v[i + 1]);
                frame_.verts.push_back(v[i + 2]);
            }
    }
    // No command is queued when every triangle was dropped. A shape leaving the clip therefore
    // changes the number of commands, which makes a kept frame draw whole.
    if (frame_.verts.size() == first) return;
    frame_.queue.push_back(
        {raster_.clip(), false, {}, 0, 0, first, frame_.verts.size() - first, texture, texture ? texture->version : 0});
}

void SoftwareBackend::flush() {
    if (keepUnchanged_) {
        // Held for present, which draws the passes in order where the frame differs from the one shown.
        frame_.endPass();
        return;
    }
    drawCommands(0, frame_.queue.size(), nullptr);
    frame_.clear();
}

// Replays commands begin to end - 1 of the queue, within `limit` if given, in three steps: choose
// the commands and triangles, collect coverage from back to front, then draw from front to back of
// the queue.
void SoftwareBackend::drawCommands(size_t begin, size_t end, const PixelRect* limit) {
    if (begin >= end) return;
    const PixelRect clip = raster_.clip();
    // Within `limit` only: the commands that reach it, each clipped to it, with only the triangles
    // that reach it (a screen-wide shape's other triangles would each still be set up).
    drawn_.clear();
    limited_.clear();
    for (size_t i = begin; i < end; ++i) {
        const Command& c = frame_.queue[i];
        if (!limit) {
            drawn_.push_back({i, c.first, c.count, false});
            continue;
        }
        const PixelRect box = frame_.box(i);
        if (!overlaps(box, *limit)) continue;
        // A fill is cut by the clip alone, and a shape wholly inside the limit loses no triangles,
        // so neither needs its corners copied.
        if (c.fill || contains(*limit, box)) {
            drawn_.push_back({i, c.first, c.count, false});
            continue;
        }
        // Positions are stored rather than pointers because limited_ may reallocate as later
        // commands append to it; pointers are taken only once it is complete.
        const size_t first = limited_.size();
        for (size_t k = c.first; k + 2 < c.first + c.count; k += 3)
            if (overlaps(cornersBox(&frame_.verts[k], 3), *limit))
                limited_.insert(limited_.end(), &frame_.verts[k], &frame_.verts[k] + 3);
        if (limited_.size() > first) drawn_.push_back({i, first, limited_.size() - first, true});
    }
    auto corners = [&](const Drawn& d) { return d.limited ? &limited_[d.first] : &frame_.verts[d.first]; };
    auto clipOf = [&](const Command& c) { return limit ? intersection(c.clip, *limit) : c.clip; };
    const int n = int(drawn_.size());
    // Front to back: which pixels each command's successors paint opaquely.
    bool skip = false;
    if (skipHidden_ && !raster_.reference()) {
        coverage_.reset(height());
        // Runs from last to first so that coverage grows from what is painted on top. The number
        // committed is the position in drawn_, and the drawing loop must pass that same number to
        // setCoverage, not the queue index.
        for (int i = n - 1; i >= 0; --i) {
            const Drawn& d = drawn_[size_t(i)];
            const Command& c = frame_.queue[d.command];
            raster_.setClip(clipOf(c));
            if (c.fill)
                raster_.addRectCoverage(c.rect, coverage_);
            else if (!c.texture)
                raster_.addCoverage(corners(d), d.count, nullptr, 0, coverage_);
            coverage_.commit(i);
        }
        coverage_.startDrawing();
        skip = !coverage_.empty();
    }
    raster_.resetCounters();
    for (int i = 0; i < n; ++i) {
        const Drawn& d = drawn_[size_t(i)];
        const Command& c = frame_.queue[d.command];
        raster_.setClip(clipOf(c));
        raster_.setCoverage(skip ? &coverage_ : nullptr, i);
        if (c.fill)
            raster_.fillVerticalGradient(c.rect, c.top, c.bottom);
        else
            raster_.drawTriangles(corners(d), d.count, nullptr, 0, c.texture.get());
    }
    // Detaches the coverage and restores the caller's clip, which later queued commands will copy.
    raster_.setCoverage(nullptr, 0);
    raster_.setClip(clip);
    stats_.triangles += raster_.trianglesDrawn();
}

// Can run several times on one frame, once per changed area, because closing an already closed
// pass adds nothing. With passEnds of 3 and 7 it replays commands 0 to 2, then 3 to 6.
void SoftwareBackend::drawHeldPasses(const PixelRect* limit) {
    frame_.endPass();
    size_t begin = 0;
    for (size_t end : frame_.passEnds) {
        drawCommands(begin, end, limit);
        begin = end;
    }
}

// Rectangles are half-open: one covering x 0 to 4 and one starting at x 4 do not overlap. An empty
// rectangle overlaps nothing.
bool SoftwareBackend::overlaps(const PixelRect& a, const PixelRect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

bool SoftwareBackend::contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Needs at least one corner. Corners from x 2.3 to 5.5 give a left edge of 2 - 1 = 1 and a right
// edge of 6 + 1 = 7, so a width of 6.
PixelRect SoftwareBackend::cornersBox(const DrawVertex* v, size_t count) {
    float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
    for (size_t k = 1; k < count; ++k) {
        x0 = std::min(x0, v[k].x), x1 = std::max(x1, v[k].x);
        y0 = std::min(y0, v[k].y), y1 = std::max(y1, v[k].y);
    }
    // A pixel of margin beyond the corners' reach, in a range an int holds (far corners of long
    // outlines reach well past the view).
    constexpr float kFar = 16777216.0f;
    // The negated comparisons send NaN to the low limit, so no value reaches the int conversion
    // that it could not represent. The limits also keep the later width and height subtraction
    // from overflowing.
    auto at = [&](float f) { return !(f >= -kFar) ? -int(kFar) : !(f <= kFar) ? int(kFar) : int(f); };
    const int l = at(std::floor(x0)) - 1, t = at(std::floor(y0)) - 1;
    const int r = at(std::ceil(x1)) + 1, b = at(std::ceil(y1)) + 1;
    return {l, t, r - l, b - t};
}

// Rectangles that do not meet give a width or height of 0, never a negative one.
PixelRect SoftwareBackend::intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Repeated flushes with nothing queued between them record one boundary, not several.
void SoftwareBackend::Frame::endPass() {
    if (passEnds.empty() || passEnds.back() != queue.size()) passEnds.push_back(queue.size());
}

PixelRect SoftwareBackend::Frame::box(size_t i) const {
    const Command& c = queue[i];
    return intersection(c.fill ? c.rect : cornersBox(&verts[c.first], c.count), c.clip);
}

// On false, `out` may already hold some areas and must not be used.
bool SoftwareBackend::Frame::changedArea(const Frame& shown, std::vector<PixelRect>& out, size_t& after) const {
    out.clear();
    after = 0;
    // Another order or kind of commands: compared as a whole picture instead.
    if (queue.size() != shown.queue.size() || passEnds != shown.passEnds) return false;
    auto sameRect = [](const PixelRect& a, const PixelRect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    // memcmp also compares padding bytes, whose values are unspecified, so equal corners could
    // look different if there were any.
    static_assert(sizeof(DrawVertex) == 5 * sizeof(float), "DrawVertex has no padding to compare");
    for (size_t i = 0; i < queue.size(); ++i) {
        const Command& a = queue[i];
        const Command& b = shown.queue[i];
        if (a.fill != b.fill || !sameRect(a.clip, b.clip) || a.count != b.count) return false;
        // Where, in what colour, with which texture and texture coordinates: bit for bit.
        const bool same =
            sameRect(a.rect, b.rect) && a.top == b.top && a.bottom == b.bottom && a.texture == b.texture &&
            a.textureVersion == b.textureVersion &&
            (a.count == 0 || std::memcmp(&verts[a.first], &shown.verts[b.first], a.count * sizeof(DrawVertex)) == 0);
        if (same) continue;
        // Both places are needed: the new one to draw the shape, the old one to restore what it no
        // longer hides.
        addArea(out, box(i));
        addArea(out, shown.box(i));
        after = i + 1;
    }
    return true;
}

// Borrows coverage_ and the raster's clip. It must run before the areas are drawn, as drawCommands
// resets the same coverage.
void SoftwareBackend::trimHidden(size_t after) {
    if (areas_.empty() || after >= frame_.queue.size()) return;
    // What the unchanged commands drawn after every changed one paint opaquely is the same in both
    // frames: rows of an area they cover need no drawing (a page's panel over the moving menu).
    const PixelRect clip = raster_.clip();
    coverage_.reset(height());
    // Visits the last command down to `after` itself: with 6 commands and `after` 4 it takes 5,
    // then 4.
    for (size_t i = frame_.queue.size(); i-- > after;) {
        const Command& c = frame_.queue[i];
        raster_.setClip(c.clip);
        if (c.fill)
            raster_.addRectCoverage(c.rect, coverage_);
        else if (!c.texture)
            raster_.addCoverage(&frame_.verts[c.first], c.count, nullptr, 0, coverage_);
    }
    raster_.setClip(clip);
    // Rows go only from the top and bottom edges, and only when covered across the area's full
    // width. A covered band in the middle stays, since an area has to remain one rectangle.
    for (PixelRect& a : areas_) {
        while (a.h > 0 && coverage_.covers(a.y, a.x, a.x + a.w)) ++a.y, --a.h;
        while (a.h > 0 && coverage_.covers(a.y + a.h - 1, a.x, a.x + a.w)) --a.h;
    }
    std::erase_if(areas_, [](const PixelRect& a) { return a.h <= 0; });
}

void SoftwareBackend::addArea(std::vector<PixelRect>& areas, PixelRect r) {
    if (r.w <= 0 || r.h <= 0) return;
    // Rectangles that overlap or nearly touch become one, so a moving shape's old and new places and
    // neighbouring parts draw once; past a handful, everything is one rectangle.
    constexpr int kNear = 8;
    constexpr size_t kMaxAreas = 8;
    auto grown = [](const PixelRect& a) {
        return PixelRect{a.x - kNear, a.y - kNear, a.w + 2 * kNear, a.h + 2 * kNear};
    };
    auto unite = [](const PixelRect& a, const PixelRect& b) {
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return PixelRect{x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
    };
    // Starts over after each merge, because the enlarged rectangle may now reach areas already
    // passed. An area covering x 0 to 10 grows to reach 18, so a rectangle at x 17 on the same
    // rows joins it and one at x 18 does not.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t k = 0; k < areas.size(); ++k)
            if (overlaps(grown(areas[k]), r)) {
                r = unite(r, areas[k]);
                areas.erase(areas.begin() + std::ptrdiff_t(k));
                merged = true;
                break;
            }
    }
    areas.push_back(r);
    // The ninth separate area collapses the list into a single rectangle around all of them.
    if (areas.size() > kMaxAreas) {
        PixelRect all = areas.front();
        for (const PixelRect& a : areas) all = unite(all, a);
        areas.assign(1, all);
    }
}

// Held passes are drawn before keeping is switched off, as clearing the frame would otherwise lose
// them. Either switch forgets the shown frame, so the next kept one is drawn whole.
void SoftwareBackend::setKeepUnchanged(bool on) {
    if (keepUnchanged_ == on) return;
    if (keepUnchanged_) drawHeldPasses(nullptr);
    frame_.clear();
    shown_.clear();
    keepUnchanged_ = on;
    redrawNext_ = true;
}

// Returns a new surface that the caller must free, or null without a drawing surface or when the
// copy fails. With frames kept and nothing queued, it copies what the surface already holds.
SDL_Surface* SoftwareBackend::readPixels() {
    if (!surface_) return nullptr;
    if (!keepUnchanged_) {
        flush();
    } else if (!frame_.queue.empty()) {
        // A screenshot of a frame not shown: drawn whole; the surface no longer holds the window's
        // picture, so the next frame shown is drawn whole too.
        drawHeldPasses(nullptr);
        frame_.clear();
        redrawNext_ = true;
    }
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) log().error("cannot copy the drawing surface: {}", SDL_GetError());
    return copy;
}

// The comparison has to come first, while shown_ still describes the surface's contents; the swap
// then makes this frame the one to compare with next. Without a window, drawing still happens and
// only the copy is left out.
void SoftwareBackend::present() {
    const bool kept = keepUnchanged_;
    bool partial = false;
    if (kept) {
        size_t after = 0;
        partial = !redrawNext_ && frame_.changedArea(shown_, areas_, after);
        if (partial) {
            trimHidden(after);
        }
        if (partial && areas_.empty()) {
            // The window already shows this picture: nothing to draw or copy.
            ++framesKept_;
            // Swapped even though nothing was drawn: commands may have changed underneath opaque
            // ones, and the next comparison must start from these.
            std::swap(frame_, shown_);
            frame_.clear();
            return;
        }
        if (partial) {
            // Only where something changed; the surface holds the shown frame everywhere else.
            for (const PixelRect& r : areas_) drawHeldPasses(&r);
        } else {
            drawHeldPasses(nullptr);
        }
        std::swap(frame_, shown_);
        frame_.clear();
        redrawNext_ = false;
    } else {
        flush();
    }
    if (!window_ || !surface_) return;
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    // The areas are in surface coordinates and do not fit a window of another size, so the whole
    // picture is scaled and the whole window updated.
    if (ws->w != surface_->w || ws->h != surface_->h) {
        SDL_BlitScaled(surface_, nullptr, ws, nullptr);
        partial = false;
    } else if (partial) {
        rects_.clear();
        for (const PixelRect& r : areas_) {
            SDL_Rect sr{r.x, r.y, r.w, r.h};
            SDL_BlitSurface(surface_, &sr, ws, &sr);
            rects_.push_back(sr);
        }
    } else {
        SDL_BlitSurface(surface_, nullptr, ws, nullptr);
    }
    if (partial)
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
    else
        SDL_UpdateWindowSurface(window_);
}

}  // namespace eng
