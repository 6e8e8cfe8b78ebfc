/*
 * Turns signed distances into anti-aliased pixels. A shape function hands back a Distance, `fill`
 * and `shadow` pass it to `composite`, and that takes one row of distances at a time, turns each
 * into a cover between 0 and 1 and blends the colour over the float canvas. Later calls lie over
 * earlier ones, so a shadow has to be drawn before the shape that casts it. `packed` makes the
 * sprite's pixels, at once through `sprite` or on first use through `later`. `paintedOnce` keeps
 * masters for the process behind one lock and gives out copies.
 */
#include "game/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/DrawTypes.h"
#include "engine/render/TextCache.h"

namespace art {

using eng::Color;

// Each channel is masked to 8 bits, so 0x2DC653 gives 45, 198 and 83 over 255; bits above the red
// byte are dropped and alpha comes from the parameter alone.
eng::Color hex(unsigned rgb, float alpha) {
    return Color(float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, alpha);
}

eng::Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// For f = 1.25 the colour moves a quarter of the way to white, and from f = 2 on it is white. The
// white carries c's own alpha, so shading leaves transparency as it was.
eng::Color shade(Color c, float f) {
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1.0f, 1.0f);
    return mix(c, Color(1, 1, 1, c.a), t);
}

Painter::Painter(int w, int h, std::string name)
    : w_(w), h_(h), name_(std::move(name)), rgba_(size_t(w) * size_t(h) * 4, 0.0f) {}

namespace {
// The pixels [x0, x1) x [y0, y1) whose centres may lie where a bounded shape has any cover: outside its
// box the distance exceeds 0.5 (cover is clamp(0.5 - d)); one more pixel of margin covers rounding.
struct PixelSpan {
    int x0, y0, x1, y1;
};

// Written so that a NaN gives 0, never a float-to-int conversion out of range.
int clampedPixel(float v, int size) {
    if (!(v > 0.0f)) return 0;
    return v < float(size) ? int(v) : size;
}

PixelSpan spanOf(const Painter::Distance& shape, int w, int h, float margin) {
    if (!shape.bounded()) return {0, 0, w, h};
    const glm::vec2 lo = shape.lo() - glm::vec2(margin), hi = shape.hi() + glm::vec2(margin);
    return {clampedPixel(std::floor(lo.x), w), clampedPixel(std::floor(lo.y), h), clampedPixel(std::ceil(hi.x), w),
            clampedPixel(std::ceil(hi.y), h)};
}
}  // namespace

template <class ShadeFn>
void Painter::composite(const Distance& shape, const ShadeFn& shadeFn) {
    const PixelSpan span = spanOf(shape, w_, h_, 1.5f);
    // An empty width has to stop here, before the difference is turned into a size for the row
    // buffer.
    if (span.x1 <= span.x0) return;
    std::vector<float> dist(size_t(span.x1 - span.x0));
    for (int y = span.y0; y < span.y1; ++y) {
        shape.row(float(span.x0) + 0.5f, float(y) + 0.5f, span.x1 - span.x0, dist.data());
        for (int x = span.x0; x < span.x1; ++x) {
            glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            float d = dist[size_t(x - span.x0)];
            // An edge through the pixel's centre (d = 0) gives half cover, d = -0.5 or less full
            // cover, and d = 0.25 a quarter.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color c = shadeFn(p);
            float a = c.a * cover;
            float* px = &rgba_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
            // Source-over with straight alpha: colours are weighted by their alpha, summed, then
            // divided by the new alpha. Half-transparent white over opaque black gives outA = 1
            // and 0.5 per channel. A clear colour over an empty pixel gives outA = 0 and is
            // skipped, as the division would be by zero.
            float outA = a + px[3] * (1 - a);
            if (outA <= 0) continue;
            px[0] = (c.r * a + px[0] * px[3] * (1 - a)) / outA;
            px[1] = (c.g * a + px[1] * px[3] * (1 - a)) / outA;
            px[2] = (c.b * a + px[2] * px[3] * (1 - a)) / outA;
            px[3] = outA;
        }
    }
}

void Painter::fill(const Distance& shape, const Vertical& shade) { composite(shape, shade); }

void Painter::fill(const Distance& shape, Color c) {
    composite(shape, [c](glm::vec2) { return c; });
}

void Painter::shadow(const Distance& shape, glm::vec2 offset, float blur, Color c) {
    float b = std::max(blur, 0.5f);
    // Cover ends where the shape's own distance reaches b / 2.
    Distance::Row soft = [shape, offset, b](float x0, float y, int n, float* out) {
        shape.row(x0 - offset.x, y - offset.y, n, out);
        // This works out as d / b, so cover falls from full at b / 2 inside the edge to none at b
        // / 2 outside; for a blur of 3 that is 1.5 pixels each way. The least b of 0.5 keeps the
        // divisor above zero.
        for (int i = 0; i < n; ++i) out[i] = (out[i] + b * 0.5f) / b - 0.5f;
    };
    const glm::vec2 reach(b * 0.5f);
    fill(Distance(std::move(soft), shape.lo() + offset - reach, shape.hi() + offset + reach, shape.bounded()), c);
}

void Painter::text(const std::string& s, glm::vec2 center, float pixelHeight, Color c) {
    int px = std::max(4, int(std::lround(pixelHeight)));
    eng::SpriteRef line = eng::TextCache::shared().line(s, px, true);
    if (!line) return;
    int x0 = int(std::lround(center.x - float(line->width) * 0.5f));
    int y0 = int(std::lround(center.y - float(line->height) * 0.5f));
    for (int y = 0; y < line->height; ++y)
        for (int x = 0; x < line->width; ++x) {
            int tx = x0 + x, ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            // Just the cached line's alpha byte is used, as cover for `c`; its own colour plays no
            // part.
            float a = float(line->pixels()[size_t(y) * size_t(line->width) + size_t(x)] >> 24) / 255.0f * c.a;
            if (a <= 0) continue;
            float* q = &rgba_[(size_t(ty) * size_t(w_) + size_t(tx)) * 4];
            float outA = a + q[3] * (1 - a);
            q[0] = (c.r * a + q[0] * q[3] * (1 - a)) / outA;
            q[1] = (c.g * a + q[1] * q[3] * (1 - a)) / outA;
            q[2] = (c.b * a + q[2] * q[3] * (1 - a)) / outA;
            q[3] = outA;
        }
}

Painter::Distance Painter::circle(glm::vec2 c, float r) {
    // A negative radius still draws a faint dot while it is under half a pixel.
    const float reach = std::fabs(r);
    return {[c, r](glm::vec2 p) { return glm::length(p - c) - r; }, c - glm::vec2(reach), c + glm::vec2(reach)};
}

Painter::Distance Painter::ring(glm::vec2 c, float r, float width) {
    const float outer = std::fabs(r) + std::fabs(width) * 0.5f;
    return {[c, r, width](glm::vec2 p) { return std::fabs(glm::length(p - c) - r) - width * 0.5f; },
            c - glm::vec2(outer), c + glm::vec2(outer)};
}

Painter::Distance Painter::roundRect(glm::vec2 mn, glm::vec2 mx, float radius) {
    glm::vec2 ctr = (mn + mx) * 0.5f, half = (mx - mn) * 0.5f;
    // The radius is cut to half the shorter side: a 100 x 40 box with radius 30 gets 20, which
    // rounds its ends fully.
    float r = std::min({radius, half.x, half.y});
    auto at = [ctr, half, r](glm::vec2 p) {
        // The box is shrunk by r on each side, the distance to that core is measured and r is
        // taken off again, which rounds the corners; the min term gives the negative distances
        // inside the core.
        glm::vec2 q = glm::abs(p - ctr) - half + glm::vec2(r);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
    // Turned inside out or with a negative radius the function is no longer a distance to the box.
    if (r < 0) return at;
    return {std::move(at), mn, mx};
}

Painter::Distance Painter::capsule(glm::vec2 a, glm::vec2 b, float r) {
    return {[a, b, r](glm::vec2 p) {
                glm::vec2 pa = p - a, ba = b - a;
                // h is the place of the nearest point along the segment, held between its ends.
                // The floor under the divisor covers a == b, where the capsule becomes a circle.
                float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
                return glm::length(pa - ba * h) - r;
            },
            glm::min(a, b) - glm::vec2(std::fabs(r)), glm::max(a, b) + glm::vec2(std::fabs(r))};
}

Painter::Distance Painter::polygon(std::vector<glm::vec2> v) {
    if (v.empty()) return [](glm::vec2) { return 1e9f; };
    glm::vec2 lo = v.front(), hi = v.front();
    for (glm::vec2 q : v) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    auto at = [v = std::move(v)](glm::vec2 p) {
        float d = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            glm::vec2 e = v[j] - v[i], w = p - v[i];
            glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            // Even-odd test: each edge crossed by a ray toward +x flips `inside`, so the winding
            // direction does not matter. The first condition holds only when the two heights
            // differ, which also keeps the division from being by zero.
            if ((v[i].y > p.y) != (v[j].y > p.y) &&
                p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(d);
    };
    return {std::move(at), lo, hi};
}

namespace {
// Two shapes' rows combined point by point: min for a union, max(a, -b) for a cut-out.
template <class Combine>
Painter::Distance::Row combined(Painter::Distance a, Painter::Distance b, Combine combine) {
    return [a = std::move(a), b = std::move(b), combine](float x0, float y, int n, float* out) {
        std::vector<float> other(static_cast<size_t>(n));
        b.row(x0, y, n, other.data());
        a.row(x0, y, n, out);
        for (int i = 0; i < n; ++i) out[i] = combine(out[i], other[size_t(i)]);
    };
}
}  // namespace

Painter::Distance Painter::unite(Distance a, Distance b) {
    // The union has a box only when both shapes do, since one without a box may cover pixels
    // anywhere; the boxes are read before a and b are moved.
    const bool bounded = a.bounded() && b.bounded();
    const glm::vec2 lo = glm::min(a.lo(), b.lo()), hi = glm::max(a.hi(), b.hi());
    return {combined(std::move(a), std::move(b), [](float da, float db) { return std::min(da, db); }), lo, hi,
            bounded};
}

Painter::Distance Painter::subtract(Distance a, Distance b) {
    // What is cut out of a lies inside a's box.
    const bool bounded = a.bounded();
    const glm::vec2 lo = a.lo(), hi = a.hi();
    return {combined(std::move(a), std::move(b), [](float da, float db) { return std::max(da, -db); }), lo, hi,
            bounded};
}

Color Painter::Vertical::operator()(glm::vec2 p) const {
    float t = y1 > y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return mix(top, bottom, t);
}

Painter::Vertical Painter::vertical(Color top, Color bottom, float y0, float y1) { return {top, bottom, y0, y1}; }

std::vector<uint32_t> Painter::packed() const {
    std::vector<uint32_t> out(size_t(w_) * size_t(h_));
    for (size_t i = 0; i < out.size(); ++i) {
        const float* p = &rgba_[i * 4];
        out[i] = eng::packColor(Color(p[0], p[1], p[2], p[3]));
    }
    return out;
}

eng::SpriteRef Painter::sprite(float pixelsPerUnit) const {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name_;
    s->width = w_;
    s->height = h_;
    s->pixelsPerUnit = pixelsPerUnit;
    s->pixels() = packed();
    return s;
}

eng::SpriteRef Painter::later(int w, int h, std::string name, std::function<void(Painter&)> paint,
                              float pixelsPerUnit) {
    auto s = std::make_shared<eng::Sprite>();
    // Copied, not moved, because the closure below still needs the name for its own painter.
    // `paint` may run long after this call has returned, so it must not hold references to the
    // caller's locals.
    s->name = name;
    s->width = w;
    s->height = h;
    s->pixelsPerUnit = pixelsPerUnit;
    s->paintLater([w, h, name = std::move(name), paint = std::move(paint)](std::vector<uint32_t>& pixels) {
        Painter p(w, h, name);
        paint(p);
        pixels = p.packed();
    });
    return s;
}

// The key has to tell apart everything that changes the picture, because a known key returns the
// stored master without calling `make`. The lock is held while `make` runs and is not recursive,
// so `make` must not call paintedOnce itself.
eng::SpriteRef paintedOnce(const std::string& key, const std::function<eng::SpriteRef()>& make) {
    static std::mutex lock;
    static std::map<std::string, eng::SpriteRef> painted;
    std::lock_guard<std::mutex> hold(lock);
    auto it = painted.find(key);
    // A null result is stored as well, so later calls for that key return null without trying
    // again.
    if (it == painted.end()) it = painted.emplace(key, make()).first;
    const eng::SpriteRef& master = it->second;
    if (!master) return nullptr;
    auto copy = std::make_shared<eng::Sprite>();
    copy->name = master->name;
    copy->width = master->width;
    copy->height = master->height;
    copy->pixelsPerUnit = master->pixelsPerUnit;
    if (master->painted())
        copy->pixels() = master->pixels();
    else
        copy->paintLater([master](std::vector<uint32_t>& pixels) {
            // Reading the master's pixels may paint it, so copies first read on different threads
            // take turns here. The closure shares ownership of the master, which keeps it alive
            // until then.
            std::lock_guard<std::mutex> holdWhilePainting(lock);
            pixels = master->pixels();
        });
    return copy;
}

}  // namespace art
