/*
 * Paints the pictures of the level page: a landscape card for each theme, a lock to lay over it, a
 * dusk backdrop and a pointing hand. Each is painted on the first request, kept in a static and
 * shared by later callers. Scenery is built back to front, so nearer layers cover the lower parts
 * of those behind.
 */
#include "game/art/LevelCards.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/art/Painter.h"

namespace art {

using eng::Color;

namespace {
constexpr float kW = float(kLevelCardW), kH = float(kLevelCardH), kR = 18;

eng::SpriteRef paintCard(ThemeKind theme) {
    const ThemeLook L = themeLook(theme);
    Painter p(kLevelCardW, kLevelCardH, "level_card_" + std::to_string(int(theme)));
    const auto card = Painter::roundRect({3, 3}, {kW - 3, kH - 3}, kR);
    p.shadow(card, {0, 4}, 6, Color(0, 0, 0, 0.35f));
    p.fill(card, Painter::vertical(L.skyTop, L.skyBottom, 0, kH * 0.7f));
    // Far and near hills and the ground, clipped to the card.
    auto clip = [&](Painter::Distance d) {
        return [card, d = std::move(d)](glm::vec2 q) { return std::max(card(q), d(q)); };
    };
    // Both outlines start at the bottom left, follow 13 ridge points to the right and close at the
    // bottom right. Subtracting from y raises a ridge. The theme's number shifts the far wave, so
    // each theme has its own skyline, while the near hills are the same for all.
    std::vector<glm::vec2> far{{0, kH}}, nearHills{{0, kH}};
    for (int i = 0; i <= 12; ++i) {
        const float x = kW * float(i) / 12;
        far.emplace_back(x, kH * 0.52f - 22 * std::sin(float(i) * 0.9f + float(theme)));
        nearHills.emplace_back(x, kH * 0.66f - 14 * std::sin(float(i) * 1.4f + 1.0f));
    }
    far.emplace_back(kW, kH);
    nearHills.emplace_back(kW, kH);
    p.fill(clip(Painter::polygon(far)), L.far);
    p.fill(clip(Painter::polygon(nearHills)), L.near);
    p.fill(clip(Painter::polygon({{0, kH * 0.8f}, {kW, kH * 0.76f}, {kW, kH}, {0, kH}})),
           Painter::vertical(L.groundTop, L.groundBody, kH * 0.76f, kH));
    if (theme == ThemeKind::Desert) p.fill(Painter::circle({kW * 0.8f, kH * 0.42f}, 16), hex(0xFFF1C1));
    if (theme == ThemeKind::Snow)
        for (int i = 0; i < 14; ++i)
            p.fill(Painter::circle(
                       {12 + std::fmod(float(i) * 53.0f, kW - 24), 14 + std::fmod(float(i) * 37.0f, kH * 0.55f)}, 3),
                   Color(1, 1, 1, 0.9f));
    // A white rim so cards read as buttons on any backdrop.
    p.fill([card](glm::vec2 q) { return std::abs(card(q) + 2.5f) - 2.5f; }, Color(1, 1, 1, 0.9f));
    return p.sprite();
}
}  // namespace

eng::SpriteRef levelCardSprite(ThemeKind theme) {
    static eng::SpriteRef cards[3];
    // One slot per theme. A fourth theme would wrap onto the first slot and share its picture, so
    // the array and the modulus have to grow together.
    auto& s = cards[int(theme) % 3];
    if (!s) s = paintCard(theme);
    return s;
}

eng::SpriteRef levelLockSprite() {
    static eng::SpriteRef sprite = [] {
        Painter p(kLevelCardW, kLevelCardH, "level_lock");
        p.fill(Painter::roundRect({3, 3}, {kW - 3, kH - 3}, kR), Color(0.05f, 0.07f, 0.12f, 0.68f));
        const glm::vec2 c{kW * 0.5f, kH * 0.56f};
        // Drawn before the body, which then covers the lower part of the ring and leaves a
        // shackle.
        p.fill(Painter::ring(c + glm::vec2(0, -26), 24, 9), hex(0xCBD5E1));
        const auto body = Painter::roundRect(c + glm::vec2(-36, -20), c + glm::vec2(36, 34), 8);
        p.shadow(body, {0, 3}, 4, Color(0, 0, 0, 0.5f));
        p.fill(body, Painter::vertical(hex(0xF4B400), hex(0xC88A00), c.y - 20, c.y + 34));
        p.fill(Painter::circle(c + glm::vec2(0, 3), 7), hex(0x3D2B00));
        p.fill(Painter::capsule(c + glm::vec2(0, 5), c + glm::vec2(0, 20), 3.5f), hex(0x3D2B00));
        return p.sprite();
    }();
    return sprite;
}

eng::SpriteRef levelPageBackdropSprite() {
    static eng::SpriteRef sprite = [] {
        constexpr float w = 640, h = 360;
        Painter p(int(w), int(h), "level_page_backdrop");
        // Reaches 10 pixels past the canvas on every side, so no softened edge shows at the
        // border.
        p.fill(Painter::roundRect({-10, -10}, {w + 10, h + 10}, 0),
               Painter::vertical(hex(0x1B2440), hex(0x6D4C7D), 0, h));
        const Color rows[] = {hex(0x3E3560), hex(0x2C2B4E), hex(0x1E2038)};
        // Each row sits a tenth of the height lower than the last, at about 223, 259 and 295, with
        // tighter waves and a darker colour.
        for (int r = 0; r < 3; ++r) {
            std::vector<glm::vec2> hills{{-10, h + 10}};
            for (int i = 0; i <= 32; ++i) {
                const float x = w * float(i) / 32;
                hills.emplace_back(
                    x, h * (0.62f + 0.1f * float(r)) - 18 * std::sin(float(i) * (0.5f + 0.3f * float(r)) + float(r)));
            }
            hills.emplace_back(w + 10, h + 10);
            p.fill(Painter::polygon(hills), rows[r]);
        }
        // Fixed strides wrapped by fmod scatter the stars the same way every time: star 7 lands at
        // x = 679 - 640 = 39, y = 287 - 162 = 125. They stay above y = 162, clear of the highest
        // possible ridge at about 205.
        for (int i = 0; i < 40; ++i)
            p.fill(Painter::circle({std::fmod(float(i) * 97.0f, w), std::fmod(float(i) * 41.0f, h * 0.45f)}, 1.2f),
                   Color(1, 1, 1, 0.5f + 0.4f * float(i % 3) / 2));
        return p.sprite();
    }();
    return sprite;
}

eng::SpriteRef handSprite() {
    static eng::SpriteRef sprite = [] {
        Painter p(128, 160, "hand");
        const auto finger = Painter::capsule({52, 24}, {52, 86}, 15);
        const auto palm = Painter::roundRect({30, 70}, {104, 148}, 22);
        auto knuckles = Painter::capsule({70, 80}, {70, 96}, 13);
        knuckles = Painter::unite(knuckles, Painter::capsule({88, 84}, {88, 100}, 12));
        const auto thumb = Painter::capsule({32, 104}, {18, 84}, 12);
        // United before painting, so the outline runs around the whole hand and not between its
        // fingers.
        auto hand = Painter::unite(Painter::unite(finger, palm), Painter::unite(knuckles, thumb));
        p.shadow(hand, {3, 4}, 5, Color(0, 0, 0, 0.4f));
        // Subtracting 4 grows the shape by 4 pixels; the white fill on top leaves that much as a
        // dark outline.
        p.fill([hand](glm::vec2 q) { return hand(q) - 4; }, hex(0x1A202C));
        p.fill(hand, Color(1, 1, 1, 1));
        p.fill(Painter::roundRect({34, 138}, {100, 156}, 6), hex(0x3A86FF));
        return p.sprite();
    }();
    return sprite;
}

}  // namespace art
