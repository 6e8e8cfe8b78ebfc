#include "game/art/Themes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PolygonRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"

namespace art {

using eng::Color;

// The colours are listed by position in ThemeLook's field order, so reordering the fields would
// shift them without a compile error. Snow shares the default branch, which gives a value outside
// the enum the snow colours.
ThemeLook themeLook(ThemeKind t) {
    switch (t) {
        case ThemeKind::Desert:
            return {hex(0x4EA8DE), hex(0xFFE8B6), hex(0xE0A46E), hex(0xC98352), hex(0xD9894E), hex(0xB86B3A),
                    hex(0xF2C67E), hex(0xE0A85F), hex(0xC98B4E), hex(0x9C6535), hex(0xF9D9A8)};
        case ThemeKind::Jungle:
            return {hex(0x48B5E8), hex(0xD8F3DC), hex(0x74B87A), hex(0x5A9E63), hex(0x2F7D4F), hex(0x23603C),
                    hex(0x7BC95B), hex(0x4E9A3A), hex(0x7A4E2D), hex(0x553520), hex(0xCDEBD3)};
        case ThemeKind::Snow:
        default:
            return {hex(0x6FA8DC), hex(0xEAF4FF), hex(0xD4E4F4), hex(0xAFC7E0), hex(0xF4F8FC), hex(0xC6D7EA),
                    hex(0xFFFFFF), hex(0xDCEAF7), hex(0x9FB8D3), hex(0x7A93B0), hex(0xE6F0FA)};
    }
}

namespace {

// About one screen pixel, in world units, at `z` (a layer's depth): the cameras stand some 12 units in
// front of the track and see 60 degrees over 720 pixels of height or more.
float pixelAt(float z) { return (z + 12.0f) * 2.0f * 0.57735f / 720.0f; }

// A silhouette band: the polygon under a height profile down to `bottom`, as one strip, with a
// `feather` wide fringe above the profile that fades from its top colour to clear, so the skyline's
// edge is smooth rather than stepped.
eng::PolygonRenderer* band(eng::SceneObject& o, const std::vector<glm::vec2>& top, float bottom, Color topC, Color botC,
                           int order, float feather) {
    auto* p = o.add<eng::PolygonRenderer>();
    for (auto q : top) {
        p->points.emplace_back(q.x, q.y, 0.0f);
        p->pointColors.push_back(topC);
    }
    for (auto q : top) {
        p->points.emplace_back(q.x, bottom, 0.0f);
        p->pointColors.push_back(botC);
    }
    for (auto q : top) {
        p->points.emplace_back(q.x, q.y + feather, 0.0f);
        p->pointColors.push_back(Color(topC.r, topC.g, topC.b, 0));
    }
    int n = int(top.size());
    for (int i = 0; i + 1 < n; ++i) {
        p->indices.insert(p->indices.end(), {i, i + 1, n + i + 1, i, n + i + 1, n + i});
        p->indices.insert(p->indices.end(), {2 * n + i, 2 * n + i + 1, i + 1, 2 * n + i, i + 1, i});
    }
    p->order = order;
    return p;
}

// A large disc of the backdrop (the sun) with a smooth rim. Only the few large ones: a soft rim
// costs three times the corners and a ring, which the many tree crowns would pay in every frame.
void softDisc(eng::SceneObject& o, glm::vec2 at, float r, Color c, int order) {
    disc(o, at, r, c, order)->softEdge = 1.5f;
}

void mesa(eng::SceneObject& o, float x, float w, float h, float base, const ThemeLook& L, int order) {
    float t = w * 0.18f;
    polygon(o, {{x - w * 0.5f - t, base}, {x - w * 0.5f, base + h}, {x + w * 0.5f, base + h}, {x + w * 0.5f + t, base}},
            L.far, order);
    polygon(o, {{x + w * 0.1f, base}, {x + w * 0.25f, base + h}, {x + w * 0.5f, base + h}, {x + w * 0.5f + t, base}},
            L.farShade, order + 1);
    polygon(o,
            {{x - w * 0.5f, base + h},
             {x + w * 0.5f, base + h},
             {x + w * 0.48f, base + h - h * 0.08f},
             {x - w * 0.48f, base + h - h * 0.08f}},
            shade(L.far, 1.15f), order + 2);
}

// Both arms are a level capsule followed by an upright one that starts at its end point, so the
// round ends overlap and the elbow shows no gap. Sizes scale with h: the left arm leaves at 45% of
// the height, the right at 35%.
void cactus(eng::SceneObject& o, float x, float base, float h, Color c, int order) {
    float r = h * 0.09f;
    capsule(o, {x, base}, {x, base + h}, r, c, order);
    capsule(o, {x, base + h * 0.45f}, {x - h * 0.25f, base + h * 0.45f}, r * 0.8f, c, order);
    capsule(o, {x - h * 0.25f, base + h * 0.45f}, {x - h * 0.25f, base + h * 0.75f}, r * 0.8f, c, order);
    capsule(o, {x, base + h * 0.35f}, {x + h * 0.22f, base + h * 0.35f}, r * 0.8f, c, order);
    capsule(o, {x + h * 0.22f, base + h * 0.35f}, {x + h * 0.22f, base + h * 0.6f}, r * 0.8f, c, order);
}

// The seed fixes both the leaf shade (even seeds lighter) and the vine lengths, so a tree keeps
// its look as long as its seed does.
void tree(eng::SceneObject& o, float x, float base, float h, const ThemeLook& L, int seed, int order) {
    capsule(o, {x, base - 1}, {x + 0.3f, base + h * 0.65f}, h * 0.05f, hex(0x5C4033), order);
    Color leaf = seed % 2 ? L.near : shade(L.near, 1.15f);
    disc(o, {x - h * 0.16f, base + h * 0.7f}, h * 0.22f, shade(leaf, 0.85f), order + 1);
    disc(o, {x + h * 0.18f, base + h * 0.72f}, h * 0.24f, leaf, order + 1);
    disc(o, {x, base + h * 0.9f}, h * 0.26f, shade(leaf, 1.1f), order + 2);
    // hanging vines
    for (int k = 0; k < 3; ++k) {
        float vx = x - h * 0.2f + float(k) * h * 0.2f;
        // Between 0.2h and 0.4h long. Hung from 0.62h, a vine ends 0.22h to 0.42h above the base
        // and cannot reach the ground.
        float len = h * (0.2f + 0.2f * noise(seed, k));
        capsule(o, {vx, base + h * 0.62f}, {vx + 0.2f, base + h * 0.62f - len}, h * 0.012f, hex(0x3F8F3A), order + 3);
    }
}

void pine(eng::SceneObject& o, float x, float base, float h, const ThemeLook& L, int order) {
    Color green = hex(0x2F5D50), snow = L.near;
    capsule(o, {x, base - 1}, {x, base + h * 0.2f}, h * 0.04f, hex(0x5A4632), order);
    for (int k = 0; k < 3; ++k) {
        float y0 = base + h * (0.12f + 0.26f * float(k)), w = h * (0.34f - 0.08f * float(k)), th = h * 0.42f;
        polygon(o, {{x - w, y0}, {x + w, y0}, {x, y0 + th}}, shade(green, 1.0f + 0.08f * float(k)), order + 1 + k);
        polygon(o, {{x - w * 0.45f, y0 + th * 0.55f}, {x + w * 0.45f, y0 + th * 0.55f}, {x, y0 + th}}, snow,
                order + 1 + k);
    }
}

}  // namespace

eng::SceneObject* buildBackdrop(eng::SceneObject& parent, ThemeKind t, float x0, float x1, float baseY) {
    const ThemeLook L = themeLook(t);
    static const char* names[3] = {"DesertTheme", "JungleTheme", "SnowTheme"};
    eng::SceneObject* root = child(parent, names[int(t)]);
    auto* sky = root->add<eng::SkyGradient>();
    sky->top = L.skyTop;
    sky->bottom = L.skyBottom;

    // Far layer: wide shapes; its span covers the track plus what the deep view shows to each side on
    // the widest window (a 60-degree view at 3.6:1 sees 2.1 units to each side per unit of depth, and the
    // cameras stand up to 12 units in front of the track).
    eng::SceneObject* far = child(*root, "FarLayer", {0, baseY}, 0, kFarLayerZ);
    const auto sideReach = [](float z) { return (z + 12.0f) * 2.1f; };
    float margin = sideReach(kFarLayerZ);
    float fx0 = x0 - margin, fx1 = x1 + margin;
    if (t == ThemeKind::Desert) {
        softDisc(*far, {(x0 + x1) * 0.5f, 38}, 7, hex(0xFFF1C1), 0);
        softDisc(*far, {(x0 + x1) * 0.5f, 38}, 9.5f, hex(0xFFF1C1, 0.35f), 0);
    } else {
        softDisc(*far, {(x0 + x1) * 0.5f, 40}, 5, hex(0xFFFBEA), 0);
    }
    std::vector<glm::vec2> ridge;
    int i = 0;
    for (float x = fx0; x <= fx1 + 0.01f; x += 6.0f, ++i) {
        float h = 8 + 7 * std::sin(x * 0.021f) + 5 * std::sin(x * 0.057f + 1.3f) + 3 * noise(i, 11);
        if (t == ThemeKind::Snow) h += 10 * std::fabs(std::sin(x * 0.013f));
        ridge.emplace_back(x, h);
    }
    band(*far, ridge, -60, L.far, shade(L.far, 0.92f), 1, 1.5f * pixelAt(kFarLayerZ));
    if (t == ThemeKind::Desert)
        for (float x = fx0; x < fx1; x += 55 + 30 * noise(int(x), 3))
            mesa(*far, x, 14 + 10 * noise(int(x), 4), 10 + 9 * noise(int(x), 5), 8, L, 2);
    if (t == ThemeKind::Snow)
        for (size_t k = 1; k + 1 < ridge.size(); k += 1)
            if (ridge[k].y > ridge[k - 1].y && ridge[k].y > ridge[k + 1].y && ridge[k].y > 14)
                polygon(*far,
                        {{ridge[k].x - 7, ridge[k].y - 4},
                         {ridge[k].x, ridge[k].y + 0.2f},
                         {ridge[k].x + 7, ridge[k].y - 4}},
                        hex(0xFFFFFF), 2);

    // Near layer: hills with the theme's plants.
    eng::SceneObject* near = child(*root, "NearLayer", {0, baseY}, 0, kNearLayerZ);
    float nm = sideReach(kNearLayerZ);
    std::vector<glm::vec2> hills;
    i = 0;
    for (float x = x0 - nm; x <= x1 + nm + 0.01f; x += 3.0f, ++i)
        hills.emplace_back(x, 1.5f + 3.2f * std::sin(x * 0.05f + 0.7f) + 1.8f * std::sin(x * 0.13f) + noise(i, 21));
    Color nearTop = t == ThemeKind::Jungle ? shade(L.near, 1.25f) : L.near;
    band(*near, hills, -60, nearTop, L.nearShade, 1, 1.5f * pixelAt(kNearLayerZ));
    i = 0;
    for (float x = x0 - nm; x < x1 + nm; x += 7.0f + 9.0f * noise(i, 31), ++i) {
        float base = 1.5f + 3.2f * std::sin(x * 0.05f + 0.7f) + 1.8f * std::sin(x * 0.13f) - 0.4f;
        float h = 3.5f + 3.0f * noise(i, 32);
        if (t == ThemeKind::Desert) {
            if (noise(i, 33) < 0.6f) cactus(*near, x, base, h * 0.8f, hex(0x5E9B4A), 3);
        } else if (t == ThemeKind::Jungle) {
            tree(*near, x, base, h * 1.4f, L, i, 3);
        } else {
            pine(*near, x, base, h * 1.3f, L, 3);
        }
    }
    return root;
}

eng::SceneObject* buildTerrain(eng::SceneObject& parent, ThemeKind t, const std::vector<glm::vec2>& s, float bottomY) {
    const ThemeLook L = themeLook(t);
    eng::SceneObject* root = child(parent, "Terrain");
    if (s.size() < 2) return root;
    // The ground draws behind the racers (their depths are 0..10) and in front of the backdrops.
    const float sortBack = 25.0f;
    const int n = int(s.size());

    // The ground is drawn in pieces of kChunk segments: the renderer leaves out the pieces off the
    // view before it projects them, so a frame costs what the view shows, not what the level holds.
    // Each kind of piece is laid down over the whole track before the next kind, so the pieces draw in
    // the order one polygon per kind drew in, triangle for triangle.
    constexpr int kChunk = 64;
    auto chunks = [n](auto&& piece) {
        for (int a = 0; a + 1 < n; a += kChunk) piece(a, std::min(a + kChunk, n - 1));
    };
    // Quads between an upper and a lower line over surface points a..b.
    auto quads = [&s](eng::PolygonRenderer& p, int a, int b, auto&& upper, auto&& lower) {
        const int m = b - a + 1;
        for (int i = a; i <= b; ++i) p.points.push_back(upper(s[size_t(i)]));
        for (int i = a; i <= b; ++i) p.points.push_back(lower(s[size_t(i)]));
        for (int i = 0; i + 1 < m; ++i) p.indices.insert(p.indices.end(), {i, i + 1, m + i + 1, i, m + i + 1, m + i});
    };
    // A piece whose upper line has one colour and lower line another.
    auto shadedQuads = [&](eng::SceneObject& o, int a, int b, auto&& upper, auto&& lower, Color cu, Color cl) {
        auto* p = o.add<eng::PolygonRenderer>();
        quads(*p, a, b, upper, lower);
        const int m = b - a + 1;
        p->pointColors.assign(size_t(m), cu);
        p->pointColors.resize(2 * size_t(m), cl);
        return p;
    };

    // Top face: toward the back, lit lighter at the back edge.
    chunks([&](int a, int b) {
        auto* top = shadedQuads(
            *root, a, b, [](glm::vec2 q) { return glm::vec3(q.x, q.y, kGroundFrontZ); },
            [](glm::vec2 q) { return glm::vec3(q.x, q.y, kGroundBackZ); }, L.groundTop, shade(L.groundTop, 0.9f));
        top->depthOffset = sortBack;
        top->order = 0;
    });

    // Front face: body colour darkening with depth below the surface.
    eng::SceneObject* face = child(*root, "Front", {0, 0}, 0, kGroundFrontZ);
    chunks([&](int a, int b) {
        auto* body = shadedQuads(
            *face, a, b, [](glm::vec2 q) { return glm::vec3(q.x, q.y, 0.0f); },
            [bottomY](glm::vec2 q) { return glm::vec3(q.x, bottomY, 0.0f); }, L.groundBody, L.groundDeep);
        body->depthOffset = sortBack - 1;
        body->order = 1;
    });

    // Edge band just under the surface (grass, snow lip, sand crust) and strata lines.
    auto strip = [&](float d0, float d1, Color c, int order) {
        chunks([&](int a, int b) {
            auto* p = face->add<eng::PolygonRenderer>();
            quads(
                *p, a, b, [d0](glm::vec2 q) { return glm::vec3(q.x, q.y - d0, 0.0f); },
                [d1](glm::vec2 q) { return glm::vec3(q.x, q.y - d1, 0.0f); });
            p->color = c;
            p->depthOffset = sortBack - 1;
            p->order = order;
        });
    };
    strip(0.0f, 0.35f, L.groundEdge, 3);
    strip(1.3f, 1.5f, shade(L.groundBody, 0.9f), 2);
    strip(2.6f, 2.75f, shade(L.groundBody, 0.86f), 2);
    if (t == ThemeKind::Jungle) strip(0.35f, 0.5f, shade(L.groundEdge, 0.75f), 3);

    // Stones and pebbles on the front face, placed by position so the same track looks the same.
    Color stoneC = t == ThemeKind::Snow ? shade(L.groundBody, 0.85f) : shade(L.groundBody, 0.78f);
    chunks([&](int a, int b) {
        auto* stones = face->add<eng::PolygonRenderer>();
        for (int i = a; i < b; ++i) {
            float x = s[size_t(i)].x, y = s[size_t(i)].y;
            float dx = s[size_t(i) + 1].x - x;
            int count = int(dx * 0.6f) + 1;
            for (int k = 0; k < count; ++k) {
                float u = noise(i, k * 3), v = noise(i, k * 3 + 1), w = noise(i, k * 3 + 2);
                float cx = x + dx * u, cy = y - 0.9f - v * 5.0f, r = 0.08f + 0.14f * w;
                int base = int(stones->points.size());
                for (int m = 0; m < 6; ++m) {
                    float ang = 6.2831853f * float(m) / 6.0f + w;
                    stones->points.emplace_back(cx + std::cos(ang) * r * 1.3f, cy + std::sin(ang) * r, 0.0f);
                }
                for (int m = 1; m < 5; ++m)
                    stones->indices.insert(stones->indices.end(), {base, base + m, base + m + 1});
            }
        }
        stones->color = stoneC;
        stones->depthOffset = sortBack - 1;
        stones->order = 2;
    });
    return root;
}

// These settings are global, so they hold for later scenes until something sets them again. From a
// camera at z = -8 the lanes are 8 to 18 deep, in front of the fog's start, while the near layer
// at 40 and the far one at 83 fall inside its range.
void applyThemeFog(ThemeKind t) {
    const ThemeLook L = themeLook(t);
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = L.fog;
    eng::RenderSettings::fogStart = 30.0f;
    eng::RenderSettings::fogEnd = 110.0f;
    eng::RenderSettings::fogDensity = 0.7f;
}

}  // namespace art
