/*
 * Rasterises triangles and vertical gradients into a 32-bit pixel buffer with red in the low byte,
 * keeping the target opaque. prepare sorts a triangle's corners and finds its rows, rowSpan gives
 * the pixels of a row, and a paint step chosen by colour, alpha and texture fills them. The
 * coverage methods run the same geometry beforehand to record opaque pixels in a RowCoverage,
 * which drawing then asks what later commands will hide. A reference mode paints pixel by pixel
 * without coverage or shortcuts. setTarget must come before clipping and drawing.
 */
#include "engine/render/SoftRaster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Sprite.h"
#include "engine/render/RowCoverage.h"

namespace eng {

namespace {
inline uint32_t blend(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // dst = src * a + dst * (1 - a), per channel, on bytes; the target stays opaque.
    uint32_t ia = 255 - a;
    uint32_t dr = dst & 255, dg = (dst >> 8) & 255, db = (dst >> 16) & 255;
    // Adding 128, multiplying by 257 and shifting by 16 divides by 255 to the nearest value
    // without a division: source 255 at alpha 128 over 0 gives 32640, then 128. The largest sum,
    // 255 * 255 + 128, still fits 32 bits after the multiplication.
    dr = (r * a + dr * ia + 128) * 257 >> 16;
    dg = (g * a + dg * ia + 128) * 257 >> 16;
    db = (b * a + db * ia + 128) * 257 >> 16;
    return dr | dg << 8 | db << 16 | 0xff000000u;
}

// ceil(v - 0.5) without a libm call (the build targets plain x86-64, which has no rounding
// instruction). Far-off corners (geometry close to the near plane) are clamped first: converting a
// float beyond the int range is undefined.
inline int ceilPix(float v) {
    float t = std::clamp(v - 0.5f, -1.0e9f, 1.0e9f);
    // The cast truncates towards zero, so only a positive fraction needs the extra 1: v = 2.5
    // gives 2, v = 2.6 gives 3, and v = -0.3 (t = -0.8) gives 0.
    int i = int(t);
    return i + (float(i) < t ? 1 : 0);
}

// Plain word fill; SSE2 (part of every x86-64) stores four pixels at a time, and short runs (the
// eight-pixel runs of shaded spans) are two overlapping unaligned stores.
inline void fillWords(uint32_t* p, int n, uint32_t c) {
#if defined(__SSE2__)
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(int(c));
        auto put = [&v](uint32_t* q) { _mm_storeu_si128(reinterpret_cast<__m128i*>(q), v); };
        uint32_t* end = p + n;
        // For n = 6 the two stores write pixels 0..3 and 2..5. The overlap is harmless because
        // both write the same colour.
        if (n <= 8) {
            put(p);
            put(end - 4);
            return;
        }
        if (n <= 16) {
            put(p);
            put(p + 4);
            put(end - 8);
            put(end - 4);
            return;
        }
        put(p);
        // The first aligned address at or after p. The unaligned store above has already filled
        // the up to three pixels skipped here, and the one after the loops fills the up to three
        // left at the end.
        uint32_t* q = p + ((16u - (reinterpret_cast<uintptr_t>(p) & 15u)) & 15u) / 4u;
        for (; q + 16 <= end; q += 16) {
            _mm_store_si128(reinterpret_cast<__m128i*>(q), v);
            _mm_store_si128(reinterpret_cast<__m128i*>(q + 4), v);
            _mm_store_si128(reinterpret_cast<__m128i*>(q + 8), v);
            _mm_store_si128(reinterpret_cast<__m128i*>(q + 12), v);
        }
        for (; q + 4 <= end; q += 4) _mm_store_si128(reinterpret_cast<__m128i*>(q), v);
        put(end - 4);
        return;
    }
#endif
    for (; n > 0; --n) *p++ = c;
}

// 16.16 fixed point in 64 bits: steep gradients of sliver triangles cannot overflow.
inline int64_t fix(float f) { return int64_t(std::clamp(f, -1.0e12f, 1.0e12f) * 65536.0f); }
// The shift floors, so 255.9 becomes 255 and -0.1 becomes -1, which the clamp lifts to 0.
inline uint32_t clampByte(int64_t v) { return uint32_t(std::clamp<int64_t>(v >> 16, 0, 255)); }

struct Plane {
    // value(x, y) = c + dx * x + dy * y, for one attribute over a triangle
    float c = 0, dx = 0, dy = 0;
    float at(float x, float y) const { return c + dx * x + dy * y; }
};

// Solves for the gradients from two edge vectors. invDet must be the inverse of Edges::det for the
// corners in this same order, or the signs flip. For corners (0,0), (4,0), (0,4) with values 0,
// 200, 0 the determinant is 16, dx is 200 * 4 / 16 = 50 and dy is 0.
Plane plane(float x0, float y0, float a0, float x1, float y1, float a1, float x2, float y2, float a2, float invDet) {
    Plane p;
    p.dx = ((a1 - a0) * (y2 - y0) - (a2 - a0) * (y1 - y0)) * invDet;
    p.dy = ((a2 - a0) * (x1 - x0) - (a1 - a0) * (x2 - x0)) * invDet;
    p.c = a0 - p.dx * x0 - p.dy * y0;
    return p;
}

inline float channel(uint32_t col, int s) { return float((col >> s) & 255); }

// The edges of a triangle sorted by y, and the rows it covers within the clip. Every drawing path
// and the coverage pass share these, so they agree on exactly which pixels a triangle owns.
struct Edges {
    float ax = 0, ay = 0, bx = 0, by = 0;  // top and middle corners
    float kLong = 0, kUpper = 0, kLower = 0;
    int yStart = 0, yEnd = 0;
    float det = 0;
};

// Returns false when there is nothing to draw: a corner that is not finite, almost no area, or no
// row or column inside the clip. `e` may be partly filled then and must not be used.
bool prepare(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int cx0, int cy0, int cx1, int cy1,
             Edges& e) {
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(c.x) &&
          std::isfinite(c.y)))
        return false;
    e.det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // det is twice the signed area. Either winding passes, but slivers stop here, which also keeps
    // the callers' 1 / det finite.
    if (std::fabs(e.det) < 1e-6f) return false;
    // Sorted by y, stably (ties keep their order).
    const DrawVertex* p[3] = {&a, &b, &c};
    if (p[1]->y < p[0]->y) std::swap(p[0], p[1]);
    if (p[2]->y < p[1]->y) std::swap(p[1], p[2]);
    if (p[1]->y < p[0]->y) std::swap(p[0], p[1]);
    const DrawVertex &v0 = *p[0], &v1 = *p[1], &v2 = *p[2];
    e.yStart = std::max(ceilPix(v0.y), cy0);
    e.yEnd = std::min(ceilPix(v2.y), cy1);
    if (e.yStart >= e.yEnd) return false;
    float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    if (ceilPix(maxX) <= cx0 || ceilPix(minX) >= cx1) return false;
    e.ax = v0.x;
    e.ay = v0.y;
    e.bx = v1.x;
    e.by = v1.y;
    // Having at least one row implies v2.y > v0.y, so this division is sound. The other two edges
    // can be level; their slope of 0 is then a placeholder, as no row centre falls in that half.
    e.kLong = (v2.x - v0.x) / (v2.y - v0.y);
    e.kUpper = v1.y > v0.y ? (v1.x - v0.x) / (v1.y - v0.y) : 0.0f;
    e.kLower = v2.y > v1.y ? (v2.x - v1.x) / (v2.y - v1.y) : 0.0f;
    return true;
}

// Pixels [x0, x1) of row y whose centres lie inside (top-left rule through ceil(v - 0.5)).
inline void rowSpan(const Edges& e, int y, int cx0, int cx1, int& x0, int& x1) {
    // Example: corners (0,0), (10,0), (0,10) at row 2 have yc = 2.5, xl = 0 and xs = 7.5, giving
    // pixels 0 to 6. Pixel 7 has its centre exactly on the right edge and is left to the
    // neighbouring triangle, so a shared edge is not blended twice. The span can come out empty
    // (x0 >= x1).
    float yc = float(y) + 0.5f;
    float xl = e.ax + (yc - e.ay) * e.kLong;
    float xs = yc < e.by ? e.ax + (yc - e.ay) * e.kUpper : e.bx + (yc - e.by) * e.kLower;
    x0 = std::max(ceilPix(std::min(xl, xs)), cx0);
    x1 = std::min(ceilPix(std::max(xl, xs)), cx1);
}

// Calls paint(dx0, dx1) for the parts of [x0, x1) that the hidden interval [l, r) leaves.
template <class Paint>
inline void visibleParts(int x0, int x1, int l, int r, Paint&& paint) {
    // Expects a non-empty span. With [2, 10) and [4, 7) hidden it paints [2, 4) and [7, 10); a
    // span wholly inside the hidden interval falls through every branch and paints nothing.
    if (l >= r || l >= x1 || r <= x0) {
        paint(x0, x1);
    } else if (l > x0 && r < x1) {
        paint(x0, l);
        paint(r, x1);
    } else if (l > x0) {
        paint(x0, l);
    } else if (r < x1) {
        paint(r, x1);
    }
}

inline bool textureUsable(const Sprite* t) {
    // The texel loops divide by these sizes and index the pixels without further checks, so a
    // texture has to pass here first.
    return t->width > 0 && t->height > 0 && t->pixels().size() >= size_t(t->width) * size_t(t->height);
}

// A negative index turns into a huge size_t and fails the same range test as one that is too
// large; the whole triangle is then dropped. Leftover indices or vertices that do not make up a
// triangle are ignored.
template <class Fn>
void forEachTriangle(const DrawVertex* v, size_t count, const int* indices, size_t indexCount, Fn&& fn) {
    if (indices) {
        for (size_t i = 0; i + 2 < indexCount; i += 3) {
            size_t a = size_t(indices[i]), b = size_t(indices[i + 1]), c = size_t(indices[i + 2]);
            if (a >= count || b >= count || c >= count) continue;
            fn(v[a], v[b], v[c]);
        }
    } else {
        for (size_t i = 0; i + 2 < count; i += 3) fn(v[i], v[i + 1], v[i + 2]);
    }
}

}  // namespace

// Keeps the pointer without copying, so the buffer must outlive the drawing. `pitch` counts
// pixels, not bytes, as rows are found by adding y * pitch to a uint32_t pointer. The clip goes
// back to the full target, so set a clip after this call.
void SoftRaster::setTarget(uint32_t* pixels, int w, int h, int pitch) {
    px_ = pixels;
    w_ = w;
    h_ = h;
    pitch_ = pitch;
    resetClip();
}

void SoftRaster::setClip(const PixelRect& r) {
    // The clip is a half-open box inside the target, which lets the row loops index pixels without
    // bounds checks. The far edges are summed from the unclamped origin: x = -5 with w = 20 leaves
    // 0 to 15, and a negative size leaves nothing.
    cx0_ = std::clamp(r.x, 0, w_);
    cy0_ = std::clamp(r.y, 0, h_);
    cx1_ = std::clamp(r.x + std::max(r.w, 0), 0, w_);
    cy1_ = std::clamp(r.y + std::max(r.h, 0), 0, h_);
}

void SoftRaster::resetClip() { setClip({0, 0, w_, h_}); }

void SoftRaster::clear(uint32_t color) {
    if (!px_) return;
    color |= 0xff000000u;
    // Only the clip area is cleared. Going through the gradient also skips the pixels that later
    // commands hide.
    fillVerticalGradient({cx0_, cy0_, cx1_ - cx0_, cy1_ - cy0_}, color, color);
}

void SoftRaster::fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) {
    if (!px_) return;
    int x0 = std::max(r.x, cx0_), x1 = std::min(r.x + r.w, cx1_);
    int y0 = std::max(r.y, cy0_), y1 = std::min(r.y + r.h, cy1_);
    if (x0 >= x1 || y0 >= y1 || r.h <= 0) return;
    for (int y = y0; y < y1; ++y) {
        // Measured from the full rectangle, not its clipped part, so clipping does not shift the
        // colours. For a height of 101, row 25 gives t = 0.25; a single row takes the top colour.
        float t = r.h > 1 ? float(y - r.y) / float(r.h - 1) : 0.0f;
        auto mix = [t](uint32_t a, uint32_t b, int shift) {
            float va = float((a >> shift) & 255), vb = float((b >> shift) & 255);
            // Channels are 0..255, so adding a half and truncating rounds to nearest.
            return uint32_t(va + (vb - va) * t + 0.5f) << shift;  // NOLINT(bugprone-incorrect-roundings)
        };
        uint32_t c = mix(top, bottom, 0) | mix(top, bottom, 8) | mix(top, bottom, 16) | 0xff000000u;
        uint32_t* row = px_ + size_t(y) * size_t(pitch_);
        if (reference_) {
            for (int x = x0; x < x1; ++x) row[x] = c;
            continue;
        }
        int l = 0, rr = 0;
        // Coverage is optional. hidden moves its cursor one way only, so command_ must not
        // decrease while drawing.
        if (cov_) cov_->hidden(y, command_, l, rr);
        visibleParts(x0, x1, l, rr, [&](int a, int b) { fillWords(row + a, b - a, c); });
    }
}

void SoftRaster::drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                               const Sprite* texture) {
    if (!px_) return;
    if (texture && !textureUsable(texture)) return;
    forEachTriangle(v, count, indices, indexCount, [&](const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        if (reference_)
            referenceTriangle(a, b, c, texture);
        else
            triangle(a, b, c, texture);
    });
}

// Only corner alpha is tested: three corners at 255 make the whole triangle opaque. Texels are not
// looked at, so geometry whose texture lets the background through must not be passed in. The clip
// has to be the one the command is later drawn with, or pixels would be hidden that nothing
// paints.
void SoftRaster::addCoverage(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                             RowCoverage& coverage) const {
    forEachTriangle(v, count, indices, indexCount, [&](const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        if ((a.color >> 24) == 255 && (b.color >> 24) == 255 && (c.color >> 24) == 255)
            coverTriangle(a, b, c, coverage);
    });
}

// Clips exactly as fillVerticalGradient does, whose pixels are fully opaque, so the two agree on
// what is painted.
void SoftRaster::addRectCoverage(const PixelRect& r, RowCoverage& coverage) const {
    int x0 = std::max(r.x, cx0_), x1 = std::min(r.x + r.w, cx1_);
    int y0 = std::max(r.y, cy0_), y1 = std::min(r.y + r.h, cy1_);
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) coverage.add(y, x0, x1);
}

void SoftRaster::coverTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, RowCoverage& cov) const {
    // Small triangles hide little and would cost a second pass over their rows.
    const float width = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
    const float height = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    // A 64 by 64 box just passes; a strip 3 pixels high does not, however wide it is. Leaving a
    // triangle out costs only some repeated painting, not a wrong picture.
    if (!(height >= 4.0f && width * height >= 4096.0f)) return;
    Edges e;
    if (!prepare(a, b, c, cx0_, cy0_, cx1_, cy1_, e)) return;
    // Bands reach far below what nearer ground already covers: those rows add nothing.
    const int bx0 = std::max(ceilPix(std::min({a.x, b.x, c.x})), cx0_);
    const int bx1 = std::min(ceilPix(std::max({a.x, b.x, c.x})), cx1_);
    while (e.yEnd > e.yStart && cov.covers(e.yEnd - 1, bx0, bx1)) --e.yEnd;
    for (int y = e.yStart; y < e.yEnd; ++y) {
        int x0, x1;
        // The same span that triangle() paints, so no pixel is marked that the command leaves
        // alone. Empty spans are ignored by add.
        rowSpan(e, y, cx0_, cx1_, x0, x1);
        cov.add(y, x0, x1);
    }
}

void SoftRaster::triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Sprite* tex) {
    // All four colour channels fully transparent: nothing to draw.
    if (!tex && (a.color >> 24) == 0 && (b.color >> 24) == 0 && (c.color >> 24) == 0) return;
    Edges e;
    if (!prepare(a, b, c, cx0_, cy0_, cx1_, cy1_, e)) return;
    ++triangles_;

    // Equal corner colours need no planes. The planes then stay at zero, and so do the steps
    // derived from them below.
    const bool flat = !tex && a.color == b.color && b.color == c.color;
    const float inv = 1.0f / e.det;
    Plane pr, pg, pb, pa, pu, pv;
    if (!flat) {
        pr = plane(a.x, a.y, channel(a.color, 0), b.x, b.y, channel(b.color, 0), c.x, c.y, channel(c.color, 0), inv);
        pg = plane(a.x, a.y, channel(a.color, 8), b.x, b.y, channel(b.color, 8), c.x, c.y, channel(c.color, 8), inv);
        pb = plane(a.x, a.y, channel(a.color, 16), b.x, b.y, channel(b.color, 16), c.x, c.y, channel(c.color, 16), inv);
        pa = plane(a.x, a.y, channel(a.color, 24), b.x, b.y, channel(b.color, 24), c.x, c.y, channel(c.color, 24), inv);
    }
    int tw = 0, th = 0;
    const uint32_t* texels = nullptr;
    if (tex) {
        tw = tex->width;
        th = tex->height;
        texels = tex->pixels().data();
        // Scaled to texels here, so the row loops get a texel index by dropping the fraction.
        pu = plane(a.x, a.y, a.u * float(tw), b.x, b.y, b.u * float(tw), c.x, c.y, c.u * float(tw), inv);
        pv = plane(a.x, a.y, a.v * float(th), b.x, b.y, b.v * float(th), c.x, c.y, c.v * float(th), inv);
    }
    const uint32_t fr = a.color & 255, fg = (a.color >> 8) & 255, fb = (a.color >> 16) & 255, fa = a.color >> 24;
    const uint32_t flatOpaque = a.color | 0xff000000u;
    const bool opaque = (a.color >> 24) == 255 && (b.color >> 24) == 255 && (c.color >> 24) == 255;
    const int64_t dr = fix(pr.dx), dg = fix(pg.dx), db = fix(pb.dx), da = fix(pa.dx);
    const int64_t du = fix(pu.dx), dv = fix(pv.dx);
    const int64_t texW = int64_t(tw) << 16, texH = int64_t(th) << 16;

    // Draws pixels [dx0, dx1) of the span [x0, x1) of a row. Values start from the span's left end,
    // so a span cut by hidden pixels draws its visible pixels exactly as the whole span would.
    auto paint = [&](uint32_t* row, float yc, int x0, int x1, int dx0, int dx1) {
        if (flat) {
            if (fa == 255)
                fillWords(row + dx0, dx1 - dx0, flatOpaque);
            else
                for (int x = dx0; x < dx1; ++x) row[x] = blend(row[x], fr, fg, fb, fa);
            return;
        }
        const float xc = float(x0) + 0.5f;
        int64_t r = fix(pr.at(xc, yc)), g = fix(pg.at(xc, yc)), bl = fix(pb.at(xc, yc)), al = fix(pa.at(xc, yc));
        if (!tex && opaque) {
            // Opaque shading changes slowly across a span: fill runs of 8 pixels with the colour at
            // the run's middle (the step is below what the eye sees, and it is a plain word fill).
            constexpr int kRun = 8;
            // Runs are counted from x0, not from the first visible pixel, so a cut span keeps its
            // colour steps. With x0 = 10 and dx0 = 21 the run starts at 18 and takes the colour 12
            // pixels from x0; only its part from 21 on is filled.
            int s = x0 + (dx0 - x0) / kRun * kRun;
            const int64_t at = int64_t(s) - x0 + kRun / 2;
            int64_t R = r + dr * at, G = g + dg * at, B = bl + db * at;
            for (; s < dx1; s += kRun, R += dr * kRun, G += dg * kRun, B += db * kRun) {
                uint32_t col;
                // A last run shorter than 8 pixels takes the colour at its own middle, as the
                // usual sample could lie beyond the triangle's edge. Its length comes from x1, not
                // dx1, so hidden pixels do not alter the colour.
                if (x1 - s >= kRun) {
                    col = clampByte(R) | clampByte(G) << 8 | clampByte(B) << 16 | 0xff000000u;
                } else {
                    const int64_t mid = int64_t(s) - x0 + (x1 - s) / 2;
                    col = clampByte(r + dr * mid) | clampByte(g + dg * mid) << 8 | clampByte(bl + db * mid) << 16 |
                          0xff000000u;
                }
                const int f0 = std::max(s, dx0), f1 = std::min(s + kRun, dx1);
                fillWords(row + f0, f1 - f0, col);
            }
            return;
        }
        const int64_t skip = dx0 - x0;
        r += dr * skip;
        g += dg * skip;
        bl += db * skip;
        al += da * skip;
        if (!tex) {
            for (int x = dx0; x < dx1; ++x) {
                uint32_t A = clampByte(al);
                if (A == 255)
                    row[x] = clampByte(r) | clampByte(g) << 8 | clampByte(bl) << 16 | 0xff000000u;
                else if (A)
                    row[x] = blend(row[x], clampByte(r), clampByte(g), clampByte(bl), A);
                r += dr;
                g += dg;
                bl += db;
                al += da;
            }
            return;
        }
        int64_t u = fix(pu.at(xc, yc)) + du * skip, v = fix(pv.at(xc, yc)) + dv * skip;
        // u and v change linearly, so if the first and last pixels drawn are inside the texture,
        // those between are too. This lets the fast loops below skip the wrapping.
        const int64_t last = dx1 - 1 - dx0;
        const int64_t uEnd = u + du * last, vEnd = v + dv * last;
        const bool inside =
            std::min(u, uEnd) >= 0 && std::max(u, uEnd) < texW && std::min(v, vEnd) >= 0 && std::max(v, vEnd) < texH;
        // A tint that varies only from row to row also counts, since the test looks at the steps
        // along x alone.
        const bool constTint = da == 0 && dr == 0 && dg == 0 && db == 0;
        if (inside && constTint) {
            // The common case (sprites, glyphs, tinted panels): texels inside the texture, one tint.
            const uint32_t TR = clampByte(r), TG = clampByte(g), TB = clampByte(bl), TA = clampByte(al);
            const bool white = TR == 255 && TG == 255 && TB == 255 && TA == 255;
            if (white) {
                for (int x = dx0; x < dx1; ++x, u += du, v += dv) {
                    const uint32_t t = texels[size_t(v >> 16) * size_t(tw) + size_t(u >> 16)];
                    const uint32_t A = t >> 24;
                    if (A == 255)
                        row[x] = t;
                    else if (A)
                        row[x] = blend(row[x], t & 255, (t >> 8) & 255, (t >> 16) & 255, A);
                }
                return;
            }
            // A white opaque texel takes the tint exactly ((255 * T + 127) / 255 == T): the inside of
            // panels and glyphs, blended with the tint's terms worked out once.
            const uint32_t tintOpaque = TR | TG << 8 | TB << 16 | 0xff000000u;
            // The rounding 128 of blend is already added in, so the results match the general path
            // below bit for bit.
            const uint32_t ia = 255 - TA, sr = TR * TA + 128, sg = TG * TA + 128, sb = TB * TA + 128;
            for (int x = dx0; x < dx1; ++x, u += du, v += dv) {
                const uint32_t t = texels[size_t(v >> 16) * size_t(tw) + size_t(u >> 16)];
                if (t == 0xffffffffu) {
                    if (TA == 255) {
                        row[x] = tintOpaque;
                    } else if (TA) {
                        const uint32_t d = row[x];
                        row[x] = ((sr + (d & 255) * ia) * 257 >> 16) | ((sg + ((d >> 8) & 255) * ia) * 257 >> 16) << 8 |
                                 ((sb + ((d >> 16) & 255) * ia) * 257 >> 16) << 16 | 0xff000000u;
                    }
                    continue;
                }
                uint32_t A = t >> 24;
                if (!A) continue;
                // Multiplies two byte alphas and rounds: 128 with 128 gives 16511 / 255 = 64.
                // Faint products can round to 0, as 1 with 100 does, and then the pixel is left
                // untouched.
                A = (A * TA + 127) / 255;
                if (!A) continue;
                uint32_t R = ((t & 255) * TR + 127) / 255, G = (((t >> 8) & 255) * TG + 127) / 255,
                         B = (((t >> 16) & 255) * TB + 127) / 255;
                row[x] = A == 255 ? (R | G << 8 | B << 16 | 0xff000000u) : blend(row[x], R, G, B, A);
            }
            return;
        }
        for (int x = dx0; x < dx1; ++x) {
            // Repeat: texture coordinates wrap (the shift floors).
            int64_t tx = (u >> 16) % tw, ty = (v >> 16) % th;
            // % keeps the sign of its left side, so with a width of 8, texel -1 stays -1 and is
            // moved to 7.
            if (tx < 0) tx += tw;
            if (ty < 0) ty += th;
            uint32_t t = texels[size_t(ty) * size_t(tw) + size_t(tx)];
            uint32_t A = ((t >> 24) * clampByte(al) + 127) / 255;
            if (A) {
                uint32_t R = ((t & 255) * clampByte(r) + 127) / 255;
                uint32_t G = (((t >> 8) & 255) * clampByte(g) + 127) / 255;
                uint32_t B = (((t >> 16) & 255) * clampByte(bl) + 127) / 255;
                row[x] = A == 255 ? (R | G << 8 | B << 16 | 0xff000000u) : blend(row[x], R, G, B, A);
            }
            u += du;
            v += dv;
            r += dr;
            g += dg;
            bl += db;
            al += da;
        }
    };

    // Uses the box of the whole triangle, which is at least as wide as any of its rows, so a row
    // is dropped only if all its pixels are hidden. A row without coverage reports l = r = 0 and
    // ends the loop, because bx1 is above 0 here.
    if (cov_ && e.yEnd - e.yStart > 16) {
        // Tall triangles (backdrop bands) often end in rows that nearer drawing hides across their
        // whole width: stop above those rather than walk them.
        const int bx0 = std::max(ceilPix(std::min({a.x, b.x, c.x})), cx0_);
        const int bx1 = std::min(ceilPix(std::max({a.x, b.x, c.x})), cx1_);
        int l = 0, r = 0;
        while (e.yEnd > e.yStart) {
            cov_->hidden(e.yEnd - 1, command_, l, r);
            if (l > bx0 || r < bx1) break;
            --e.yEnd;
        }
    }
    for (int y = e.yStart; y < e.yEnd; ++y) {
        int x0, x1;
        rowSpan(e, y, cx0_, cx1_, x0, x1);
        // visibleParts would hand an empty span straight to paint when nothing is hidden.
        if (x0 >= x1) continue;
        uint32_t* row = px_ + size_t(y) * size_t(pitch_);
        const float yc = float(y) + 0.5f;
        int l = 0, r = 0;
        if (cov_) cov_->hidden(y, command_, l, r);
        visibleParts(x0, x1, l, r, [&](int dx0, int dx1) { paint(row, yc, x0, x1, dx0, dx1); });
    }
}

// Evaluates the planes in floating point at each pixel centre, with no runs, fixed-point steps or
// coverage. It shares prepare and rowSpan with triangle(), so both own the same pixels, but shaded
// colours can differ slightly because triangle() fills runs of 8 with one colour.
void SoftRaster::referenceTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Sprite* tex) {
    Edges e;
    if (!prepare(a, b, c, cx0_, cy0_, cx1_, cy1_, e)) return;
    ++triangles_;
    const float inv = 1.0f / e.det;
    Plane P[6];
    for (int k = 0; k < 4; ++k)
        P[k] = plane(a.x, a.y, channel(a.color, 8 * k), b.x, b.y, channel(b.color, 8 * k), c.x, c.y,
                     channel(c.color, 8 * k), inv);
    const int tw = tex ? tex->width : 1, th = tex ? tex->height : 1;
    P[4] = plane(a.x, a.y, a.u * float(tw), b.x, b.y, b.u * float(tw), c.x, c.y, c.u * float(tw), inv);
    P[5] = plane(a.x, a.y, a.v * float(th), b.x, b.y, b.v * float(th), c.x, c.y, c.v * float(th), inv);
    auto byte = [](float f) { return uint32_t(std::clamp(int(std::floor(f)), 0, 255)); };
    for (int y = e.yStart; y < e.yEnd; ++y) {
        int x0, x1;
        rowSpan(e, y, cx0_, cx1_, x0, x1);
        uint32_t* row = px_ + size_t(y) * size_t(pitch_);
        const float yc = float(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            const float xc = float(x) + 0.5f;
            uint32_t R = byte(P[0].at(xc, yc)), G = byte(P[1].at(xc, yc)), B = byte(P[2].at(xc, yc)),
                     A = byte(P[3].at(xc, yc));
            if (tex) {
                // Clamped before the cast because converting a float beyond the int range is
                // undefined. Flooring rather than truncating keeps texels left of 0 in step, so
                // -0.5 becomes -1 and wraps to the last column.
                auto texel = [](float f) { return int(std::floor(std::clamp(f, -1.0e9f, 1.0e9f))); };
                int tx = texel(P[4].at(xc, yc)) % tw, ty = texel(P[5].at(xc, yc)) % th;
                if (tx < 0) tx += tw;
                if (ty < 0) ty += th;
                uint32_t t = tex->pixels()[size_t(ty) * size_t(tw) + size_t(tx)];
                R = ((t & 255) * R + 127) / 255;
                G = (((t >> 8) & 255) * G + 127) / 255;
                B = (((t >> 16) & 255) * B + 127) / 255;
                A = ((t >> 24) * A + 127) / 255;
            }
            if (A == 255)
                row[x] = R | G << 8 | B << 16 | 0xff000000u;
            else if (A)
                row[x] = blend(row[x], R, G, B, A);
        }
    }
}

}  // namespace eng
