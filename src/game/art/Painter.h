#pragma once
// Paints anti-aliased flat shapes into a sprite: the game's icons, buttons, glyphs and panels are all
// drawn by this at start (or by the icon tool), never loaded from outside.
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"

namespace art {

class Painter {
public:
    /// A transparent canvas of w x h pixels; coordinates are pixels with y down.
    Painter(int w, int h, std::string name);

    /// Signed distance in pixels (negative inside) of a shape at a point. The built-in shapes also know
    /// a box that holds all of their inside, so that a fill looks only at the pixels near it (painting
    /// every pixel of a canvas for each small shape was most of a scene's start); any other function is
    /// a shape too, looked at everywhere.
    class Distance {
    public:
        /// The distances at the n points (x0 + i, y), i = 0..n-1, into out: one call per row of a fill,
        /// so that the per-pixel loop is the shape's own, inlined code.
        using Row = std::function<void(float x0, float y, int n, float* out)>;

        template <class F>
        requires(!std::same_as<std::decay_t<F>, Distance> && std::is_invocable_r_v<float, F, glm::vec2>) Distance(F f)
            : row_(rowOf(std::move(f))) {}  // NOLINT(google-explicit-constructor): any function is a shape
        /// `lo`..`hi` holds every point where the distance is at most 0, and outside it the distance is at
        /// least the distance to the box (true of exact distance functions, their unions and cut-outs).
        template <class F>
        requires std::is_invocable_r_v<float, F, glm::vec2> Distance(F f, glm::vec2 lo, glm::vec2 hi)
            : row_(rowOf(std::move(f))), lo_(lo), hi_(hi), bounded_(true) {}
        Distance(Row row, glm::vec2 lo, glm::vec2 hi, bool bounded)
            : row_(std::move(row)), lo_(lo), hi_(hi), bounded_(bounded) {}

        float operator()(glm::vec2 p) const {
            float d;
            row_(p.x, p.y, 1, &d);
            return d;
        }
        void row(float x0, float y, int n, float* out) const { row_(x0, y, n, out); }
        bool bounded() const { return bounded_; }
        glm::vec2 lo() const { return lo_; }
        glm::vec2 hi() const { return hi_; }

    private:
        template <class F>
        static Row rowOf(F f) {
            return [f = std::move(f)](float x0, float y, int n, float* out) {
                for (int i = 0; i < n; ++i) out[i] = f(glm::vec2(x0 + float(i), y));
            };
        }
        Row row_;
        glm::vec2 lo_{0.0f}, hi_{0.0f};
        bool bounded_ = false;
    };
    /// Colour by height: a vertical gradient (see `vertical`).
    struct Vertical {
        eng::Color top, bottom;
        float y0, y1;
        eng::Color operator()(glm::vec2 p) const;
    };

    /// Composites a shape over the picture with anti-aliased edges.
    void fill(const Distance& shape, const Vertical& shade);
    void fill(const Distance& shape, eng::Color c);
    /// Draws a shape's drop shadow: the shape offset and softened by `blur` pixels.
    void shadow(const Distance& shape, glm::vec2 offset, float blur, eng::Color c);
    /// A line of text (DejaVu Sans Bold), centred at `center`, `pixelHeight` tall.
    void text(const std::string& s, glm::vec2 center, float pixelHeight, eng::Color c);

    // Shapes.
    static Distance circle(glm::vec2 c, float r);
    static Distance ring(glm::vec2 c, float r, float width);
    static Distance roundRect(glm::vec2 min, glm::vec2 max, float radius);
    static Distance capsule(glm::vec2 a, glm::vec2 b, float r);
    static Distance polygon(std::vector<glm::vec2> pts);
    static Distance unite(Distance a, Distance b);
    static Distance subtract(Distance a, Distance b);

    /// Vertical gradient from `top` (y = y0) to `bottom` (y = y1).
    static Vertical vertical(eng::Color top, eng::Color bottom, float y0, float y1);

    int width() const { return w_; }
    int height() const { return h_; }
    /// The finished sprite (pixels per unit as given).
    eng::SpriteRef sprite(float pixelsPerUnit = 100.0f) const;
    /// A w x h sprite whose pixels `paint` draws on a fresh painter when they are first asked for
    /// (eng::Sprite::paintLater): its size is known at once, its painting is paid only if it is drawn.
    static eng::SpriteRef later(int w, int h, std::string name, std::function<void(Painter&)> paint,
                                float pixelsPerUnit = 100.0f);

private:
    template <class ShadeFn>
    void composite(const Distance& shape, const ShadeFn& shadeFn);
    std::vector<uint32_t> packed() const;
    int w_, h_;
    std::string name_;
    std::vector<float> rgba_;  // straight alpha, 0..1
};

/// A colour from 0xRRGGBB.
eng::Color hex(unsigned rgb, float alpha = 1.0f);
/// Mixes two colours (t = 0: a).
eng::Color mix(eng::Color a, eng::Color b, float t);
/// Darker (f < 1) or lighter (f > 1) by scaling toward black or white.
eng::Color shade(eng::Color c, float f);

/// Painting a sprite costs millions of instructions and the game asks for the same ones again at every
/// scene load (and every engine of a process, in tests): `make` runs once per process and `key`, and
/// each caller gets a copy of its own, so it may still edit the pixels. A sprite made to paint later is
/// painted once, when the first copy's pixels are read.
eng::SpriteRef paintedOnce(const std::string& key, const std::function<eng::SpriteRef()>& make);

}  // namespace art
