/*
 * Paints the green ring and tick badge once and keeps the sprite in a function-local static, so
 * later calls share that one object; the ring's outer edge lands at 60.8 + 3.2 = 64 pixels,
 * exactly half the canvas.
 */
#include "game/art/LobbySprites.h"

#include "game/art/Painter.h"

namespace art {

eng::SpriteRef tickMarkSprite() {
    static eng::SpriteRef sprite;
    if (sprite) return sprite;
    const float S = 128;
    Painter p(128, 128, "tick_mark");
    glm::vec2 c(S * 0.5f);
    p.fill(Painter::ring(c, S * 0.475f, S * 0.05f), hex(0x2DC653));
    glm::vec2 b(S * 0.80f, S * 0.80f);
    p.shadow(Painter::circle(b, S * 0.17f), {0, 2}, 3, eng::Color(0, 0, 0, 0.35f));
    p.fill(Painter::circle(b, S * 0.17f), eng::Color(1, 1, 1, 1));
    p.fill(Painter::circle(b, S * 0.14f), hex(0x2DC653));
    auto stroke = [&](glm::vec2 a, glm::vec2 e) {
        p.fill(Painter::capsule(b + a * S, b + e * S, S * 0.025f), eng::Color(1, 1, 1, 1));
    };
    stroke({-0.07f, 0.0f}, {-0.02f, 0.05f});
    stroke({-0.02f, 0.05f}, {0.07f, -0.05f});
    sprite = p.sprite();
    return sprite;
}

}  // namespace art
