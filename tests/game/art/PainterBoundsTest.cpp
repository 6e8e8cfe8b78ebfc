// A fill looks only at the pixels near a shape's box: every shape, its shadow, unions and cut-outs,
// and the odd ones (negative sizes, shapes across the canvas edge) paint exactly the pixels the same
// function painted over the whole canvas.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/art/Painter.h"

using art::Painter;

namespace {

using D = Painter::Distance;

// `make` builds a new distance on each call, so the boxed pass and the whole-canvas pass never
// share one; `name` only labels a failure.
struct ShapeCase {
    std::string name;
    std::function<D()> make;
};

// The same function without its box: the fill then looks at every pixel.
D everywhere(const D& shape) {
    // The lambda keeps its own copy of `shape`, because callers pass temporaries such as
    // `everywhere(c.make())` that are gone before the fill runs. Wrapping it in a plain function
    // is what drops the box.
    return [shape](glm::vec2 p) { return shape(p); };
}

// Each call starts from a new 48 by 40 canvas, so two results differ only through what `paint`
// did, and comparing the vectors compares every pixel.
std::vector<uint32_t> painted(const std::function<void(Painter&)>& paint) {
    Painter p(48, 40, "bounds");
    paint(p);
    auto s = p.sprite();
    return s->pixels();
}

const std::vector<ShapeCase>& cases() {
    static const std::vector<ShapeCase> all = {
        {"circle",
         [] {
             return Painter::circle({20.3f, 17.8f}, 9.6f);
         }},
        {"tiny negative circle",
         [] {
             // A radius below zero encloses nothing. The tests don't say what it should look like,
             // only that both passes agree on it.
             return Painter::circle({10.5f, 10.5f}, -0.2f);
         }},
        {"circle over the edge",
         [] {
             // The circle spans x from -15 to 9 and y from 26 to 50, so its box crosses two edges
             // of the canvas and has to be cut to it.
             return Painter::circle({-3, 38}, 12);
         }},
        {"ring",
         [] {
             return Painter::ring({24, 20}, 11, 3.5f);
         }},
        {"ring of negative width",
         [] {
             return Painter::ring({24, 20}, 0.3f, -0.4f);
         }},
        {"round rect",
         [] {
             return Painter::roundRect({4.2f, 6}, {40, 33.5f}, 6);
         }},
        {"round rect inside out",
         [] {
             // The first corner lies beyond the second on both axes, so a box taken straight from
             // them would have its minimum above its maximum.
             return Painter::roundRect({40, 30}, {8, 6}, 3);
         }},
        {"round rect negative radius",
         [] {
             return Painter::roundRect({8, 6}, {30, 20}, -2);
         }},
        {"capsule",
         [] {
             return Painter::capsule({6, 30}, {41, 9}, 4.4f);
         }},
        {"polygon",
         [] {
             return Painter::polygon({{5, 35}, {24, 3.5f}, {44, 36}, {24, 26}});
         }},
        {"empty polygon", [] { return Painter::polygon({}); }},
        {"union",
         [] {
             return Painter::unite(Painter::circle({12, 12}, 6), Painter::capsule({20, 30}, {44, 30}, 3));
         }},
        {"union with a plain function",
         [] {
             // A plain function brings no box, and this half-plane runs across the full width. A
             // union that kept only the circle's box, 6 to 18 on both axes, would lose most of it.
             return Painter::unite(Painter::circle({12, 12}, 6), [](glm::vec2 p) { return p.y - 36.0f; });
         }},
        {"cut-out",
         [] {
             return Painter::subtract(Painter::roundRect({4, 4}, {44, 36}, 5), Painter::circle({24, 20}, 8));
         }},
    };
    return all;
}

TEST(PainterBounds, EveryShapeFillsExactlyWhatTheWholeCanvasPassPainted) {
    for (const ShapeCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const eng::Color ink = art::hex(0x3366CC, 0.8f);
        auto bounded = painted([&](Painter& p) {
            // The half-transparent base gives the shape something to blend with, so the comparison
            // covers mixed colours as well as coverage.
            p.fill(Painter::roundRect({0, 0}, {48, 40}, 0), art::hex(0xF0E0D0, 0.5f));
            p.fill(c.make(), ink);
        });
        auto whole = painted([&](Painter& p) {
            p.fill(everywhere(Painter::roundRect({0, 0}, {48, 40}, 0)), art::hex(0xF0E0D0, 0.5f));
            p.fill(everywhere(c.make()), ink);
        });
        EXPECT_EQ(bounded, whole);
    }
}

TEST(PainterBounds, ShadowsReachAsFarAsTheirBlurAndOffset) {
    for (const ShapeCase& c : cases()) {
        // The offset alone moves the first circle's right edge from 29.9 to 32.4; blur spreads the
        // shadow further, so the box has to grow with both.
        for (float blur : {0.0f, 3.0f, 9.0f}) {
            SCOPED_TRACE(c.name + ", blur " + std::to_string(blur));
            const eng::Color dark = art::hex(0x000000, 0.45f);
            auto bounded = painted([&](Painter& p) { p.shadow(c.make(), {2.5f, 4}, blur, dark); });
            auto whole = painted([&](Painter& p) { p.shadow(everywhere(c.make()), {2.5f, 4}, blur, dark); });
            EXPECT_EQ(bounded, whole);
        }
    }
}

TEST(PainterBounds, AShapeFarOffTheCanvasOrNotANumberPaintsNothing) {
    auto blank = painted([](Painter&) {});
    EXPECT_EQ(painted([](Painter& p) { p.fill(Painter::circle({-500, 900}, 30), art::hex(0xFFFFFF)); }), blank);
    // 1e30 doesn't fit in an int, so a box this far out must be limited to the canvas before it is
    // turned into pixel indices.
    EXPECT_EQ(painted([](Painter& p) { p.fill(Painter::circle({1e30f, -1e30f}, 5), art::hex(0xFFFFFF)); }), blank);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a check written as "outside the canvas" would not reject
    // this centre by itself.
    EXPECT_EQ(painted([nan](Painter& p) { p.fill(Painter::circle({nan, 10}, 5), art::hex(0xFFFFFF)); }), blank);
}

}  // namespace
