#include "engine/render/SoftRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Sprite.h"

namespace eng {

namespace {

inline uint32_t blend(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // dst = src * a + dst * (1 - a), per channel, on bytes; the target stays opaque.
    uint32_t ia = 255 - a;
    uint32_t dr = dst & 255, dg = (dst >> 8) & 255, db = (dst >> 16) & 255;
    dr = (r * a + dr * ia + 128) * 257 >> 16;
    dg = (g * a + dg * ia + 128) * 257 >> 16;
    db = (b * a + db * ia + 128) * 257 >> 16;
    return dr | dg << 8 | db << 16 | 0xff000000u;
}

// ceil(v - 0.5) without a libm call (the build targets plain x86-64, which has no rounding instruction).
inline int ceilPix(float v) {
    float t = v - 0.5f;
    int i = int(t);
    return i + (float(i) < t ? 1 : 0);
}

struct Plane {
    // value(x, y) = c + dx * x + dy * y, for one attribute over a triangle
    float c = 0, dx = 0, dy = 0;
};

Plane plane(float x0, float y0, float a0, float x1, float y1, float a1, float x2, float y2, float a2, float invDet) {
    Plane p;
    p.dx = ((a1 - a0) * (y2 - y0) - (a2 - a0) * (y1 - y0)) * invDet;
    p.dy = ((a2 - a0) * (x1 - x0) - (a1 - a0) * (x2 - x0)) * invDet;
    p.c = a0 - p.dx * x0 - p.dy * y0;
    return p;
}

}  // namespace

void SoftRaster::setTarget(uint32_t* pixels, int w, int h, int pitch) {
    px_ = pixels;
    w_ = w;
    h_ = h;
    pitch_ = pitch;
    resetClip();
}

void SoftRaster::setClip(const PixelRect& r) {
    cx0_ = std::clamp(r.x, 0, w_);
    cy0_ = std::clamp(r.y, 0, h_);
    cx1_ = std::clamp(r.x + std::max(r.w, 0), 0, w_);
    cy1_ = std::clamp(r.y + std::max(r.h, 0), 0, h_);
}

void SoftRaster::resetClip() { setClip({0, 0, w_, h_}); }

void SoftRaster::clear(uint32_t color) {
    color |= 0xff000000u;
    for (int y = cy0_; y < cy1_; ++y) std::fill(px_ + size_t(y) * pitch_ + cx0_, px_ + size_t(y) * pitch_ + cx1_, color);
}

void SoftRaster::fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) {
    int x0 = std::max(r.x, cx0_), x1 = std::min(r.x + r.w, cx1_);
    int y0 = std::max(r.y, cy0_), y1 = std::min(r.y + r.h, cy1_);
    if (x0 >= x1 || y0 >= y1 || r.h <= 0) return;
    for (int y = y0; y < y1; ++y) {
        float t = r.h > 1 ? float(y - r.y) / float(r.h - 1) : 0.0f;
        auto mix = [t](uint32_t a, uint32_t b, int shift) {
            float va = float((a >> shift) & 255), vb = float((b >> shift) & 255);
            return uint32_t(va + (vb - va) * t + 0.5f) << shift;
        };
        uint32_t c = mix(top, bottom, 0) | mix(top, bottom, 8) | mix(top, bottom, 16) | 0xff000000u;
        std::fill(px_ + size_t(y) * pitch_ + x0, px_ + size_t(y) * pitch_ + x1, c);
    }
}

void SoftRaster::drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                               const Sprite* texture) {
    if (!px_) return;
    if (texture && (texture->width <= 0 || texture->height <= 0 ||
                    texture->pixels.size() < size_t(texture->width) * size_t(texture->height)))
        return;
    if (indices) {
        for (size_t i = 0; i + 2 < indexCount; i += 3) {
            size_t a = size_t(indices[i]), b = size_t(indices[i + 1]), c = size_t(indices[i + 2]);
            if (a >= count || b >= count || c >= count) continue;
            triangle(v[a], v[b], v[c], texture);
        }
    } else {
        for (size_t i = 0; i + 2 < count; i += 3) triangle(v[i], v[i + 1], v[i + 2], texture);
    }
}

void SoftRaster::triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Sprite* tex) {
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y) &&
          std::isfinite(c.x) && std::isfinite(c.y)))
        return;
    float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(det) < 1e-6f) return;
    // All four colour channels fully transparent: nothing to draw.
    if (!tex && (a.color >> 24) == 0 && (b.color >> 24) == 0 && (c.color >> 24) == 0) return;

    const DrawVertex* p[3] = {&a, &b, &c};
    std::sort(p, p + 3, [](const DrawVertex* l, const DrawVertex* r) { return l->y < r->y; });
    const DrawVertex &v0 = *p[0], &v1 = *p[1], &v2 = *p[2];

    int yStart = std::max(ceilPix(v0.y), cy0_);
    int yEnd = std::min(ceilPix(v2.y), cy1_);
    if (yStart >= yEnd) return;
    float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    if (ceilPix(maxX) <= cx0_ || ceilPix(minX) >= cx1_) return;
    ++triangles_;

    const bool flat = !tex && a.color == b.color && b.color == c.color;
    float inv = 1.0f / det;
    auto ch = [](uint32_t col, int s) { return float((col >> s) & 255); };
    Plane pr, pg, pb, pa, pu, pv;
    if (!flat) {
        pr = plane(a.x, a.y, ch(a.color, 0), b.x, b.y, ch(b.color, 0), c.x, c.y, ch(c.color, 0), inv);
        pg = plane(a.x, a.y, ch(a.color, 8), b.x, b.y, ch(b.color, 8), c.x, c.y, ch(c.color, 8), inv);
        pb = plane(a.x, a.y, ch(a.color, 16), b.x, b.y, ch(b.color, 16), c.x, c.y, ch(c.color, 16), inv);
        pa = plane(a.x, a.y, ch(a.color, 24), b.x, b.y, ch(b.color, 24), c.x, c.y, ch(c.color, 24), inv);
    }
    int tw = 0, th = 0;
    if (tex) {
        tw = tex->width;
        th = tex->height;
        pu = plane(a.x, a.y, a.u * float(tw), b.x, b.y, b.u * float(tw), c.x, c.y, c.u * float(tw), inv);
        pv = plane(a.x, a.y, a.v * float(th), b.x, b.y, b.v * float(th), c.x, c.y, c.v * float(th), inv);
    }
    const uint32_t fr = a.color & 255, fg = (a.color >> 8) & 255, fb = (a.color >> 16) & 255, fa = a.color >> 24;
    const uint32_t flatOpaque = a.color | 0xff000000u;
    const bool opaque = (a.color >> 24) == 255 && (b.color >> 24) == 255 && (c.color >> 24) == 255;

    // Edge slopes (x per scan line) of the long edge v0-v2 and the two short edges.
    const float kLong = (v2.x - v0.x) / (v2.y - v0.y);
    const float kUpper = v1.y > v0.y ? (v1.x - v0.x) / (v1.y - v0.y) : 0.0f;
    const float kLower = v2.y > v1.y ? (v2.x - v1.x) / (v2.y - v1.y) : 0.0f;
    for (int y = yStart; y < yEnd; ++y) {
        float yc = float(y) + 0.5f;
        float xl = v0.x + (yc - v0.y) * kLong;
        float xs = yc < v1.y ? v0.x + (yc - v0.y) * kUpper : v1.x + (yc - v1.y) * kLower;
        float xa = std::min(xl, xs), xb = std::max(xl, xs);
        int x0 = std::max(ceilPix(xa), cx0_);
        int x1 = std::min(ceilPix(xb), cx1_);
        if (x0 >= x1) continue;
        uint32_t* row = px_ + size_t(y) * pitch_;
        if (flat) {
            if (fa == 255)
                std::fill(row + x0, row + x1, flatOpaque);
            else
                for (int x = x0; x < x1; ++x) row[x] = blend(row[x], fr, fg, fb, fa);
            continue;
        }
        float xc = float(x0) + 0.5f;
        // 16.16 fixed point steps along the span
        auto fix = [](float f) { return int32_t(f * 65536.0f); };
        int32_t r = fix(pr.c + pr.dx * xc + pr.dy * yc), dr = fix(pr.dx);
        int32_t g = fix(pg.c + pg.dx * xc + pg.dy * yc), dg = fix(pg.dx);
        int32_t bl = fix(pb.c + pb.dx * xc + pb.dy * yc), db = fix(pb.dx);
        int32_t al = fix(pa.c + pa.dx * xc + pa.dy * yc), da = fix(pa.dx);
        auto clampByte = [](int32_t v) { return uint32_t(std::clamp(v >> 16, 0, 255)); };
        if (!tex && opaque) {
            // Opaque shading changes slowly across a span: fill runs of 8 pixels with the colour at
            // the run's middle (the step is below what the eye sees, and it is a plain word fill).
            constexpr int kRun = 8;
            for (int x = x0; x < x1; x += kRun) {
                int n = std::min(kRun, x1 - x);
                int32_t half = n / 2;
                uint32_t c = clampByte(r + dr * half) | clampByte(g + dg * half) << 8 | clampByte(bl + db * half) << 16 |
                             0xff000000u;
                std::fill(row + x, row + x + n, c);
                r += dr * n;
                g += dg * n;
                bl += db * n;
            }
            continue;
        }
        if (!tex) {
            for (int x = x0; x < x1; ++x) {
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
            continue;
        }
        float u = pu.c + pu.dx * xc + pu.dy * yc, du = pu.dx;
        float v = pv.c + pv.dx * xc + pv.dy * yc, dv = pv.dx;
        const uint32_t* texels = tex->pixels.data();
        float uEnd = u + du * float(x1 - 1 - x0), vEnd = v + dv * float(x1 - 1 - x0);
        const bool inside = std::min(u, uEnd) >= 0 && std::max(u, uEnd) < float(tw) - 1e-3f &&
                            std::min(v, vEnd) >= 0 && std::max(v, vEnd) < float(th) - 1e-3f;
        const bool constTint = da == 0 && dr == 0 && dg == 0 && db == 0;
        if (inside && constTint) {
            // The common case (sprites, glyphs, tinted panels): texels inside the texture, one tint.
            const uint32_t TR = clampByte(r), TG = clampByte(g), TB = clampByte(bl), TA = clampByte(al);
            const bool white = TR == 255 && TG == 255 && TB == 255 && TA == 255;
            for (int x = x0; x < x1; ++x) {
                uint32_t t = texels[size_t(int(v)) * size_t(tw) + size_t(int(u))];
                u += du;
                v += dv;
                uint32_t A = t >> 24;
                if (!A) continue;
                if (white) {
                    row[x] = A == 255 ? t : blend(row[x], t & 255, (t >> 8) & 255, (t >> 16) & 255, A);
                    continue;
                }
                A = (A * TA + 127) / 255;
                if (!A) continue;
                uint32_t R = ((t & 255) * TR + 127) / 255, G = (((t >> 8) & 255) * TG + 127) / 255,
                         B = (((t >> 16) & 255) * TB + 127) / 255;
                row[x] = A == 255 ? (R | G << 8 | B << 16 | 0xff000000u) : blend(row[x], R, G, B, A);
            }
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            // Repeat: texture coordinates wrap.
            int tx = int(u), ty = int(v);
            if (u < 0) tx -= 1;
            if (v < 0) ty -= 1;
            tx %= tw;
            ty %= th;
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
    }
}

}  // namespace eng
