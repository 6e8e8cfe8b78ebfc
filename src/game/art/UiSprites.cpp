/*
 * Paints the interface's icons, panels and rings in code, mostly in white so that they can be
 * tinted where they are used. Most builders hand Painter::later a size, a name and a painting
 * function, and wrap the call in paintedOnce with a key so that equal requests share one sprite.
 * The key must therefore hold each input that changes the picture. The painting functions run
 * after the builder has returned, so they capture their inputs by value. Coordinates are picture
 * pixels with y running down, and drawGlyph supplies the symbols for both the round buttons and
 * the bare glyphs.
 */
#include "game/art/UiSprites.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/art/Painter.h"

namespace art {

using eng::Color;

namespace {
// The exact colour as a key (two colours that pack alike may still paint differently).
std::string colorKey(const Color& c) {
    // The four floats are copied byte for byte into a 16-character string. Some of those bytes can
    // be zero, so the string is built with an explicit length; building it from a plain character
    // pointer would stop at the first zero.
    float f[4] = {c.r, c.g, c.b, c.a};
    char bytes[sizeof f];
    std::memcpy(bytes, f, sizeof f);
    return std::string(bytes, sizeof bytes);
}
}  // namespace

eng::SpriteRef panelSprite(int radius) {
    return paintedOnce("panel " + std::to_string(radius), [radius] {
        // Room for two corners plus a short straight stretch between them: radius 14 gives s = 36,
        // a shape from 1 to 35, and 34 - 28 = 6 straight pixels for nine-slicing to stretch. The
        // one-pixel margin keeps the edge off the picture's border.
        int s = 2 * (radius + 2) + 4;
        return Painter::later(s, s, "panel_" + std::to_string(radius), [radius, s](Painter& p) {
            p.fill(Painter::roundRect({1, 1}, {float(s - 1), float(s - 1)}, float(radius)), Color(1, 1, 1, 1));
        });
    });
}

eng::SpriteRef focusRingSprite() {
    return paintedOnce("focus ring", [] {
        const int s = 2 * int(focusRingBorder()) + 4;
        return Painter::later(s, s, "focus_ring", [s](Painter& p) {
            const float r = 18, w = 6;
            const glm::vec2 lo(1, 1), hi(float(s - 1), float(s - 1));
            // The inner shape is inset by w and its corner radius is reduced by w too, 18 - 6 =
            // 12. This keeps both corners on the same centre and the band 6 pixels thick all the
            // way round.
            p.fill(Painter::subtract(Painter::roundRect(lo, hi, r), Painter::roundRect(lo + w, hi - w, r - w)),
                   Color(1, 1, 1, 1));
        });
    });
}

namespace {
// Draws one symbol around c in a box of about s by s, with offsets as fractions of s so it scales
// freely. It is called with translucent colours as well as solid ones, so parts that overlap are
// best joined with unite before filling; separate fills would show darker where they cross.
void drawGlyph(Painter& p, Glyph g, glm::vec2 c, float s, Color col) {
    auto arrowHead = [&](glm::vec2 tip, glm::vec2 dir, float size) {
        // n is dir turned a quarter, used to spread the base. The head is size long and 1.5 * size
        // wide, and dir must have length 1 for that to hold.
        glm::vec2 n(-dir.y, dir.x);
        p.fill(Painter::polygon({tip, tip - dir * size + n * size * 0.75f, tip - dir * size - n * size * 0.75f}), col);
    };
    switch (g) {
        case Glyph::ArrowRight:
        case Glyph::ArrowLeft: {
            // Mirrors one drawing for both directions. For the right arrow the shaft ends at 0.05
            // s plus its round cap, while the head's base lies at 0.36 - 0.34 = 0.02 s, so the two
            // overlap and leave no seam.
            float d = g == Glyph::ArrowRight ? 1.0f : -1.0f;
            p.fill(Painter::capsule(c + glm::vec2(-0.32f * s * d, 0), c + glm::vec2(0.05f * s * d, 0), 0.09f * s), col);
            arrowHead(c + glm::vec2(0.36f * s * d, 0), {d, 0}, 0.34f * s);
            break;
        }
        case Glyph::RotateBack:
        case Glyph::RotateForward: {
            // A three-quarter ring with an arrowhead at its end: counter-clockwise for leaning back.
            bool ccw = g == Glyph::RotateForward;  // the ring is drawn in screen space (y down)
            float r = 0.3f * s;
            auto ring = Painter::ring(c, r, 0.14f * s);
            glm::vec2 gapDir = glm::normalize(glm::vec2(ccw ? 1.0f : -1.0f, 1.0f));
            // A triangle with its tip at the centre cuts the opening. Its half width is 0.6 of its
            // depth, about 31 degrees to each side of gapDir, and its depth of s takes it well
            // beyond the ring. The opening is at the lower right for RotateForward and at the
            // lower left for RotateBack.
            auto gap = Painter::polygon({c, c + gapDir * s + glm::vec2(-gapDir.y, gapDir.x) * s * 0.6f,
                                         c + gapDir * s - glm::vec2(-gapDir.y, gapDir.x) * s * 0.6f});
            p.fill(Painter::subtract(ring, gap), col);
            // arrowhead at the screen-top end of the gap, pointing along the turn
            float a = std::atan2(gapDir.y, gapDir.x) + (ccw ? -0.62f : 0.62f);
            glm::vec2 end = c + glm::vec2(std::cos(a), -std::sin(a)) * r;
            glm::vec2 tangent = ccw ? glm::vec2(-std::sin(a), -std::cos(a)) : glm::vec2(std::sin(a), std::cos(a));
            arrowHead(end + tangent * 0.16f * s, glm::normalize(tangent), 0.26f * s);
            break;
        }
        case Glyph::Star: {
            std::vector<glm::vec2> star;
            for (int k = 0; k < 10; ++k) {
                // Starts at minus a quarter turn, which is straight up with y running down, and
                // steps by 36 degrees. Even k gives the five tips at 0.4 s and odd k the notches
                // at 0.17 s.
                float a = -1.5708f + 3.14159f * float(k) / 5.0f;
                star.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * ((k % 2 ? 0.17f : 0.4f) * s));
            }
            p.fill(Painter::polygon(star), col);
            break;
        }
        case Glyph::Reset: {
            auto ring = Painter::ring(c, 0.3f * s, 0.12f * s);
            // Two slots cut the ring at its left and right sides, leaving an upper and a lower
            // arc.
            auto gaps = Painter::unite(
                Painter::roundRect(c + glm::vec2(-0.5f * s, -0.07f * s), c + glm::vec2(-0.1f * s, 0.07f * s), 0),
                Painter::roundRect(c + glm::vec2(0.1f * s, -0.07f * s), c + glm::vec2(0.5f * s, 0.07f * s), 0));
            p.fill(Painter::subtract(ring, gaps), col);
            // The left head has its base at -0.02 s and its tip at 0.18 s, pointing down; the
            // right one is the same turned by half a circle, pointing up. Together they show one
            // counter-clockwise turn on screen, and each covers the slot on its side.
            arrowHead(c + glm::vec2(-0.3f * s, -0.02f * s) + glm::vec2(0, 0.2f * s), {0, 1}, 0.2f * s);
            arrowHead(c + glm::vec2(0.3f * s, 0.02f * s) - glm::vec2(0, 0.2f * s), {0, -1}, 0.2f * s);
            break;
        }
        case Glyph::Play:
            p.fill(Painter::polygon({c + glm::vec2(-0.22f * s, -0.3f * s), c + glm::vec2(0.32f * s, 0),
                                     c + glm::vec2(-0.22f * s, 0.3f * s)}),
                   col);
            break;
        case Glyph::Check:
            // Both strokes share the point (-0.08 s, 0.2 s), where their round ends form the
            // corner of the tick.
            p.fill(Painter::capsule(c + glm::vec2(-0.28f * s, 0.0f), c + glm::vec2(-0.08f * s, 0.2f * s), 0.08f * s),
                   col);
            p.fill(Painter::capsule(c + glm::vec2(-0.08f * s, 0.2f * s), c + glm::vec2(0.3f * s, -0.2f * s), 0.08f * s),
                   col);
            break;
        case Glyph::Trophy: {
            // A cup with two handles on a stem and a foot (the painter's y runs down).
            auto cup = Painter::polygon({c + glm::vec2(-0.26f * s, -0.3f * s), c + glm::vec2(0.26f * s, -0.3f * s),
                                         c + glm::vec2(0.18f * s, 0.02f * s), c + glm::vec2(0.0f, 0.1f * s),
                                         c + glm::vec2(-0.18f * s, 0.02f * s)});
            auto handles = Painter::unite(Painter::ring(c + glm::vec2(-0.24f * s, -0.16f * s), 0.1f * s, 0.05f * s),
                                          Painter::ring(c + glm::vec2(0.24f * s, -0.16f * s), 0.1f * s, 0.05f * s));
            p.fill(Painter::unite(cup, handles), col);
            // The stem begins at 0.06 s, above the cup's lowest point at 0.1 s, and runs to 0.24
            // s, just past the foot's top at 0.22 s, so the parts join without gaps.
            p.fill(Painter::roundRect(c + glm::vec2(-0.04f * s, 0.06f * s), c + glm::vec2(0.04f * s, 0.24f * s), 0),
                   col);
            p.fill(Painter::roundRect(c + glm::vec2(-0.18f * s, 0.22f * s), c + glm::vec2(0.18f * s, 0.32f * s),
                                      0.03f * s),
                   col);
            break;
        }
        case Glyph::Bolt:
            p.fill(Painter::polygon({c + glm::vec2(0.08f * s, -0.4f * s), c + glm::vec2(-0.22f * s, 0.06f * s),
                                     c + glm::vec2(-0.02f * s, 0.06f * s), c + glm::vec2(-0.1f * s, 0.4f * s),
                                     c + glm::vec2(0.22f * s, -0.08f * s), c + glm::vec2(0.02f * s, -0.08f * s)}),
                   col);
            break;
        case Glyph::Wheel: {
            // A tyre, its hub and four spokes.
            auto spokes =
                Painter::unite(Painter::capsule(c + glm::vec2(-0.24f * s, 0), c + glm::vec2(0.24f * s, 0), 0.035f * s),
                               Painter::capsule(c + glm::vec2(0, -0.24f * s), c + glm::vec2(0, 0.24f * s), 0.035f * s));
            // Tyre, spokes and hub are merged before the fill, so their crossings are painted once
            // even in a translucent colour.
            p.fill(Painter::unite(Painter::unite(Painter::ring(c, 0.3f * s, 0.1f * s), spokes),
                                  Painter::circle(c, 0.08f * s)),
                   col);
            break;
        }
    }
}
}  // namespace

eng::SpriteRef roundButtonSprite(Glyph g, Color color) {
    // Glyph number and exact colour together form the key. The name given to the picture below
    // carries just the glyph, so it does not tell two colours apart.
    return paintedOnce("button " + std::to_string(int(g)) + colorKey(color), [g, color] {
        return Painter::later(192, 192, "button_" + std::to_string(int(g)), [g, color](Painter& p) {
            const float S = 192;
            // The disc sits 3 pixels above the middle to leave room for its shadow. Its lower edge
            // is at 93 + 84.5 = 177.5 and the shadow, moved down by 7, reaches 184.5 of 192 before
            // its soft edge.
            glm::vec2 c(S * 0.5f, S * 0.5f - 3);
            p.shadow(Painter::circle(c, S * 0.44f), {0, 7}, 6, Color(0, 0, 0, 0.35f));
            p.fill(Painter::circle(c, S * 0.44f), Color(1, 1, 1, 0.95f));
            p.fill(Painter::circle(c, S * 0.40f),
                   Painter::vertical(shade(color, 1.25f), shade(color, 0.8f), c.y - S * 0.4f, c.y + S * 0.4f));
            // A gloss along the top: the larger circle, shifted down by 0.1 S, removes all but a
            // crescent. At the top it runs from 0.37 S to 0.30 S above the centre, about 13 pixels
            // thick.
            p.fill(
                Painter::subtract(Painter::circle(c, S * 0.37f), Painter::circle(c + glm::vec2(0, S * 0.1f), S * 0.4f)),
                Color(1, 1, 1, 0.18f));
            // The same glyph in faint black, 3 pixels lower, must be drawn first so that the white
            // one covers it and leaves a thin shadow.
            drawGlyph(p, g, c + glm::vec2(0, 3), S * 0.62f, Color(0, 0, 0, 0.25f));
            drawGlyph(p, g, c, S * 0.62f, Color(1, 1, 1, 1));
        });
    });
}

// Unlike the deferred sprites, this one is painted at the first call; the static then keeps it for
// later calls.
eng::SpriteRef ringSprite() {
    static eng::SpriteRef sprite = [] {
        Painter p(192, 192, "ring");
        p.fill(Painter::ring({96, 96}, 86, 19), Color(1, 1, 1, 1));
        return p.sprite();
    }();
    return sprite;
}

eng::SpriteRef spinnerSprite() {
    static eng::SpriteRef sprite = Painter::later(128, 128, "spinner", [](Painter& p) {
        // Twelve dots round the ring, fading from the head (at the top) back along the turn.
        for (int i = 0; i < 12; ++i) {
            // Dot 0 is at the top, and sin for x with -cos for y makes i advance clockwise. Dot 0
            // has radius 10 and full opacity; dot 3, at (110, 64), has radius 9 and opacity about
            // 0.79; dot 11 still keeps about 0.22, so the ring never breaks.
            const float a = float(i) / 12.0f * 6.2831853f;
            const glm::vec2 c(64 + 46 * std::sin(a), 64 - 46 * std::cos(a));
            p.fill(Painter::circle(c, 6 + 4 * float(12 - i) / 12.0f),
                   Color(1, 1, 1, 0.15f + 0.85f * float(12 - i) / 12.0f));
        }
    });
    return sprite;
}

eng::SpriteRef glyphSprite(Glyph g) {
    return paintedOnce("glyph " + std::to_string(int(g)), [g] {
        return Painter::later(128, 128, "glyph_" + std::to_string(int(g)), [g](Painter& p) {
            drawGlyph(p, g, {64, 64}, 120, Color(1, 1, 1, 1));
        });
    });
}

eng::SpriteRef flagSprite(bool finish) {
    return Painter::later(64, 64, finish ? "flag_finish" : "flag_start", [finish](Painter& p) {
        p.fill(Painter::capsule({14, 8}, {14, 60}, 3), hex(0x343A40));
        glm::vec2 a(16, 8), b(58, 34);
        auto cloth = Painter::roundRect(a, b, 3);
        if (finish) {
            p.fill(cloth, Color(1, 1, 1, 1));
            // Six columns of 7 and four rows of 6.5 cover the 42 by 26 cloth exactly. The odd
            // squares are painted dark over the white cloth.
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 4; ++j)
                    if ((i + j) % 2)
                        p.fill(
                            [cloth, i, j](glm::vec2 q) {
                                // Shapes are functions that are negative inside. box is the
                                // largest of the four edge distances, so it is negative just
                                // within the square: for i = 1, j = 0 the point (26.5, 11.25)
                                // gives -3.25. Taking the larger of box and cloth keeps the
                                // overlap of the two, which trims the corner squares to the
                                // cloth's rounding.
                                float x0 = 16 + float(i) * 7, y0 = 8 + float(j) * 6.5f;
                                float box = std::max({x0 - q.x, q.x - x0 - 7, y0 - q.y, q.y - y0 - 6.5f});
                                return std::max(box, cloth(q));
                            },
                            hex(0x212529));
        } else {
            p.fill(cloth, hex(0x52B788));
        }
    });
}

eng::SpriteRef markerSprite(Color c) {
    return paintedOnce("marker " + colorKey(c), [c] {
        return Painter::later(48, 48, "marker", [c](Painter& p) {
            // With the shadow moved down by 2 the disc reaches y = 45 of 48, leaving 3 pixels for
            // the soft edge. The coloured disc of radius 14 then leaves a white rim 5 pixels wide.
            p.shadow(Painter::circle({24, 24}, 19), {0, 2}, 3, Color(0, 0, 0, 0.4f));
            p.fill(Painter::circle({24, 24}, 19), Color(1, 1, 1, 1));
            p.fill(Painter::circle({24, 24}, 14), c);
        });
    });
}

}  // namespace art
