#include "game/art/TitleArt.h"

#include <cmath>
#include <vector>

#include "game/art/Painter.h"

namespace art {
namespace {
using glm::vec2;

// A hill line across the picture: base height plus two slow waves, closed down to the bottom.
std::vector<vec2> hills(float w, float h, float base, float amp, float freq, float phase) {
    std::vector<vec2> pts;
    for (int i = 0; i <= 32; ++i) {
        const float x = w * float(i) / 32.0f;
        const float y =
            base - amp * (std::sin(x * freq + phase) * 0.6f + std::sin(x * freq * 2.3f + phase * 1.7f) * 0.4f);
        pts.push_back({x, y});
    }
    pts.push_back({w, h});
    pts.push_back({0, h});
    return pts;
}

// A dirt bike seen from the side, wheels at `rear` and `front` (pixels), tipped nose up.
void bike(Painter& p, vec2 rear, vec2 front, float r, eng::Color body) {
    const vec2 along = (front - rear) / glm::length(front - rear);
    const vec2 up{along.y, -along.x};  // y runs down in the picture
    auto at = [&](float a, float u) { return rear + along * a + up * u; };
    const float L = glm::length(front - rear);
    const eng::Color tyre = hex(0x1F2326), rim = hex(0xADB5BD), rider = hex(0x343A40);
    for (vec2 c : {rear, front}) {
        p.fill(Painter::circle(c, r), tyre);
        p.fill(Painter::ring(c, r * 0.55f, r * 0.12f), rim);
    }
    p.fill(Painter::capsule(at(0, 0), at(L * 0.45f, r * 0.9f), r * 0.16f), rim);  // swing arm
    p.fill(Painter::capsule(at(L, 0), at(L * 0.78f, r * 1.5f), r * 0.14f), rim);  // fork
    p.fill(Painter::polygon(
               {at(L * 0.2f, r * 1.2f), at(L * 0.8f, r * 1.55f), at(L * 0.62f, r * 0.7f), at(L * 0.3f, r * 0.65f)}),
           body);  // tank and frame
    p.fill(Painter::capsule(at(L * 0.05f, r * 1.25f), at(L * 0.45f, r * 1.35f), r * 0.2f), shade(body, 0.7f));  // seat
    p.fill(Painter::capsule(at(L * 0.88f, r * 1.15f), at(L * 1.12f, r * 1.0f), r * 0.16f), body);  // front fender
    // The rider: leg to the peg, torso leaning forward, arm to the bars, helmet.
    p.fill(Painter::capsule(at(L * 0.35f, r * 1.5f), at(L * 0.45f, r * 0.55f), r * 0.2f), rider);
    p.fill(Painter::capsule(at(L * 0.35f, r * 1.5f), at(L * 0.62f, r * 2.6f), r * 0.32f), body);
    p.fill(Painter::capsule(at(L * 0.62f, r * 2.5f), at(L * 0.8f, r * 1.75f), r * 0.14f), rider);
    p.fill(Painter::circle(at(L * 0.7f, r * 3.1f), r * 0.5f), hex(0xF8F9FA));
    p.fill(Painter::capsule(at(L * 0.72f, r * 3.0f), at(L * 0.9f, r * 2.95f), r * 0.16f), shade(body, 0.8f));
}
}  // namespace

namespace {
void paintRaceSceneNow(Painter& p, const RaceSceneLook& look) {
    const ThemeLook t = themeLook(look.theme);
    const float W = float(p.width()), H = float(p.height()), s = H / 720.0f;
    p.fill(Painter::roundRect({0, 0}, {W, H}, 0), Painter::vertical(t.skyTop, t.skyBottom, 0, H * 0.75f));
    p.fill(Painter::circle({W * 0.88f, H * 0.42f}, 60 * s), hex(0xFFF1C1, 0.35f));
    p.fill(Painter::circle({W * 0.88f, H * 0.42f}, 44 * s), hex(0xFFF1C1));
    p.fill(Painter::polygon(hills(W, H, H * 0.58f, 60 * s, 0.006f / s, 1.0f)), t.far);
    p.fill(Painter::polygon(hills(W, H, H * 0.7f, 40 * s, 0.009f / s, 2.5f)), t.near);
    // The track: flat ground with a kicker ramp on the left and the landing on the right.
    const float ground = H * 0.84f;
    p.fill(Painter::polygon({{0, ground},
                             {W * 0.18f, ground},
                             {W * 0.34f, ground - 120 * s},
                             {W * 0.36f, ground},
                             {W, ground},
                             {W, H},
                             {0, H}}),
           t.groundTop);
    p.fill(Painter::polygon({{0, ground + 22 * s}, {W, ground + 22 * s}, {W, H}, {0, H}}), t.groundBody);
    p.fill(Painter::polygon({{0, ground + 70 * s}, {W, ground + 70 * s}, {W, H}, {0, H}}), t.groundDeep);
    // Dust kicked up at the lip, then the bike in the air, nose up.
    for (int i = 0; i < 6; ++i)
        p.fill(Painter::circle({W * 0.34f - float(i) * 22 * s, ground - 120 * s + float(i % 3) * 14 * s},
                               float(18 - 2 * i) * s),
               hex(0xF2C67E, 0.55f));
    bike(p, {W * 0.45f, H * 0.68f}, {W * 0.57f, H * 0.6f}, 36 * s, look.bike);
    if (!look.title.empty()) {
        p.text(look.title, {W * 0.5f + 5 * s, H * 0.2f + 6 * s}, 150 * s, hex(0x212529, 0.55f));
        p.text(look.title, {W * 0.5f, H * 0.2f}, 150 * s, hex(0xFFFFFF));
    }
    if (!look.subtitle.empty()) p.text(look.subtitle, {W * 0.5f, H * 0.34f}, 40 * s, hex(0x212529));
}
}  // namespace

eng::SpriteRef paintRaceScene(int w, int h, const RaceSceneLook& look) {
    // Full-screen pictures are most of a start's painting: a run that never draws them never pays it.
    return Painter::later(w, h, "race_scene", [look](Painter& p) { paintRaceSceneNow(p, look); }, 100.0f);
}

eng::SpriteRef titleArtSprite() {
    return paintedOnce("title art", [] {
        return paintRaceScene(1280, 720, {ThemeKind::Desert, hex(0xE63946), "DIRT RUSH", "RACE  -  JUMP  -  WIN"});
    });
}

}  // namespace art
