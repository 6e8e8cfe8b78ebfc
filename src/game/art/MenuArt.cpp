/*
 * Builds the menu's landscape and small pictures. buildMenuBackdrop lays a backdrop, three themed
 * grounds and a bike on each under the given root, and returns the bikes for the caller to move.
 * All grounds and bikes take their height from groundY, so changing that curve moves them
 * together. The sprite functions paint a new picture on every call, so callers should keep the
 * result.
 */
#include "game/art/MenuArt.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/art/Bikes.h"
#include "game/art/Painter.h"
#include "game/art/Themes.h"
#include "game/art/UiParts.h"

namespace art {

namespace {
// Ground heights of the strip: gentle rolls, with a kicker under each bike.
float groundY(float x) { return -3.4f + 0.35f * std::sin(x * 0.7f) + 0.2f * std::sin(x * 1.9f + 0.4f); }

constexpr float kBikeX[3] = {-6.6f, 0.0f, 6.6f};
// Bike numbers as bikeGeometry and buildBike take them, in the same left to right order as kBikeX
// and the themes.
constexpr int kBikeLook[3] = {2, 0, 5};
}  // namespace

MenuBackdropParts buildMenuBackdrop(eng::SceneObject& root) {
    MenuBackdropParts parts;
    // The span is off-centre so the sun stands to the left, clear of the pages' titles.
    buildBackdrop(root, ThemeKind::Jungle, -170, 40, -6);
    // Three grounds side by side; each reaches a little into its neighbour's share so no gap shows.
    const ThemeKind themes[3] = {ThemeKind::Desert, ThemeKind::Jungle, ThemeKind::Snow};
    // Ground t lies between edges[t] and edges[t + 1]. The bikes at -6.6 and 6.6 must stay outside
    // the middle pair, and the one at 0 inside it, to stand on their own themes.
    const float edges[4] = {-40, -3.1f, 3.1f, 40};
    for (int t = 0; t < 3; ++t) {
        std::vector<glm::vec2> surface;
        for (float x = edges[t] - (t ? 0.05f : 0); x <= edges[t + 1] + 0.001f; x += 0.25f)
            surface.emplace_back(x, groundY(x));
        buildTerrain(root, themes[t], surface, -12);
    }
    // The root must already belong to a world, as the pointer is used unchecked.
    auto& w = *root.world();
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* holder = w.create("BikeHolder" + std::to_string(i), &root);
        const BikeGeometry g = bikeGeometry(kBikeLook[i]);
        const float x = kBikeX[i];
        // Lifts the bike's origin until the wheel touches the ground. With BikeGeometry's defaults
        // that is 0.42 + 0.34 = 0.76: the axle is then 0.42 up, exactly one wheel radius.
        holder->setLocalPosition({x, groundY(x) + g.wheelRadius - g.frontAxle.y, 1.5f});
        holder->setLocalScale(glm::vec3(kMenuBikeHolderScale));
        eng::SceneObject* bike = w.create("MenuBike" + std::to_string(i), holder);
        // Cancels the holder's scale, 0.25 x 4 = 1, so the bike keeps its real size while its
        // local moves are still shrunk to a quarter.
        bike->setLocalScale(glm::vec3(1.0f / kMenuBikeHolderScale));
        buildBike(*bike, kBikeLook[i]);
        parts.bikes.push_back(bike);
    }
    return parts;
}

eng::SpriteRef soundSprite(bool on) {
    Painter p(128, 128, on ? "sound_on" : "sound_off");
    const eng::Color white(1, 1, 1, 1);
    p.fill(Painter::roundRect({22, 48}, {46, 80}, 4), white);
    p.fill(Painter::polygon({{40, 50}, {70, 26}, {70, 102}, {40, 78}}), white);
    if (on) {
        p.fill(Painter::subtract(Painter::ring({70, 64}, 22, 7), Painter::roundRect({40, 20}, {74, 108}, 0)), white);
        p.fill(Painter::subtract(Painter::ring({70, 64}, 40, 7), Painter::roundRect({40, 10}, {76, 118}, 0)), white);
    } else {
        const eng::Color red = hex(0xE63946);
        // The two bars run between opposite corners of one box and cross at (98, 64), level with
        // the middle of the loudspeaker.
        p.fill(Painter::capsule({82, 44}, {114, 84}, 6), red);
        p.fill(Painter::capsule({82, 84}, {114, 44}, 6), red);
    }
    return p.sprite();
}

eng::SpriteRef gearButtonSprite(eng::Color c) {
    Painter p(192, 192, "button_gear");
    const glm::vec2 m(96, 93);
    p.shadow(Painter::circle(m, 84), {0, 7}, 6, eng::Color(0, 0, 0, 0.35f));
    p.fill(Painter::circle(m, 84), eng::Color(1, 1, 1, 0.95f));
    p.fill(Painter::circle(m, 77), Painter::vertical(shade(c, 1.25f), shade(c, 0.8f), m.y - 77, m.y + 77));
    Painter::Distance gear = Painter::circle(m, 38);
    // Eight teeth, 45 degrees apart. Each starts 30 pixels out, inside the hub's radius of 38, so
    // the union has no gaps.
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * 3.14159265f / 4;
        const glm::vec2 d(std::cos(a), std::sin(a));
        gear = Painter::unite(gear, Painter::capsule(m + d * 30.0f, m + d * 48.0f, 10));
    }
    // The hole is cut from the shape, not painted over, so the button's own gradient shows
    // through.
    p.fill(Painter::subtract(gear, Painter::circle(m, 16)), eng::Color(1, 1, 1, 1));
    return p.sprite();
}

eng::Text* coinCounter(eng::SceneObject& parent, glm::vec2 pos, glm::vec2 anchor) {
    eng::SceneObject* pill = element(parent, "Coins", pos, {230, 58}, anchor);
    panel(*pill, eng::Color(0.07f, 0.08f, 0.11f, 0.72f));
    coinIcon(*pill, {-82, 0});
    eng::SceneObject* t = element(*pill, "CoinsText", {22, 0}, {160, 50});
    // The text starts at "0"; the caller writes the real balance through the returned pointer.
    return label(*t, "0", 30, hex(0xFFD166), eng::TextAlign::MiddleCenter);
}

}  // namespace art
