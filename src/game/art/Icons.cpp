/*
 * Paints the racer icons from distance functions, sized as fractions of the canvas so the parts
 * keep their proportions. A table row gives an icon its colours and helmet pattern, and paintIcon
 * layers badge, helmet, pattern, visor, peak and number in that order. Requests go through
 * makeIcon, which keeps one shared sprite per icon; the full set and the PNG export use those same
 * sprites.
 */
#include "game/art/Icons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

#include "game/art/Painter.h"

namespace art {

namespace {
struct IconLook {
    unsigned badge, helmet, accent, visor;
    int pattern;  // 0 stripe, 1 double stripe, 2 flame, 3 star, 4 checks
};
// Needs one row per icon: a missing row would still compile, zero-filled, and give an all-black
// helmet on a black badge.
const IconLook kLooks[kIconCount] = {
    {0xE63946, 0xFFFFFF, 0xE63946, 0x1D3557, 0}, {0xF77F00, 0x222831, 0xF77F00, 0x90E0EF, 2},
    {0xFCBF49, 0x1D3557, 0xFCBF49, 0xF1FAEE, 1}, {0x52B788, 0xFFFFFF, 0x2D6A4F, 0x1B263B, 3},
    {0x2A9D8F, 0xE9C46A, 0x264653, 0x1B263B, 4}, {0x3A86FF, 0xFFFFFF, 0x3A86FF, 0x0B132B, 2},
    {0x8338EC, 0xFFBE0B, 0x8338EC, 0x0B132B, 0}, {0xFF5D8F, 0x2B2D42, 0xFF5D8F, 0xCAF0F8, 3},
    {0x495057, 0xF8F9FA, 0x212529, 0xFFB703, 1}, {0xFFB703, 0xE63946, 0xFFFFFF, 0x023047, 4},
};

}  // namespace

// Works from the shorter side and centres on half of it, so on a canvas that isn't square the
// badge sits toward the top left. At 128 pixels the white rim is 0.04 of the side, about 5 pixels.
void paintIconBadge(Painter& p, eng::Color badge) {
    const float S = float(std::min(p.width(), p.height()));
    glm::vec2 c(S * 0.5f, S * 0.5f);
    p.shadow(Painter::circle(c, S * 0.46f), {0, 3}, 4, eng::Color(0, 0, 0, 0.35f));
    p.fill(Painter::circle(c, S * 0.46f), eng::Color(1, 1, 1, 1));
    p.fill(Painter::circle(c, S * 0.42f),
           Painter::vertical(shade(badge, 1.25f), shade(badge, 0.8f), S * 0.1f, S * 0.9f));
}

namespace {

// Indexes the table directly, so `i` must already be within 0 to 9; makeIcon sees to that. Larger
// y is lower in the picture, which is why the chin bar adds to h.y.
void paintIcon(Painter& p, int i) {
    const IconLook& L = kLooks[i];
    const float S = float(kIconSize);
    paintIconBadge(p, hex(L.badge));
    // helmet, facing right: dome, chin bar, visor
    glm::vec2 h(S * 0.47f, S * 0.5f);
    auto dome = Painter::circle(h, S * 0.27f);
    auto chin = Painter::roundRect({h.x - S * 0.05f, h.y}, {h.x + S * 0.30f, h.y + S * 0.25f}, S * 0.08f);
    // Joined into one shape so that dome and chin share a single shadow and one unbroken gradient.
    auto helmet = Painter::unite(dome, chin);
    p.shadow(helmet, {0, 3}, 3, eng::Color(0, 0, 0, 0.3f));
    eng::Color hc = hex(L.helmet);
    p.fill(helmet, Painter::vertical(shade(hc, 1.15f), shade(hc, 0.78f), h.y - S * 0.27f, h.y + S * 0.25f));
    eng::Color ac = hex(L.accent);
    // Clips a pattern to the helmet. Distances are negative inside a shape, so the larger of two
    // is negative only where both shapes overlap: 3 inside the helmet but 2 outside the stripe
    // gives max(-3, 2) = 2, and nothing is painted there.
    auto inHelmet = [helmet](Painter::Distance d) {
        return [helmet, d = std::move(d)](glm::vec2 q) { return std::max(helmet(q), d(q)); };
    };
    switch (L.pattern) {
        case 0:
            p.fill(inHelmet(Painter::capsule({h.x - S * 0.35f, h.y + S * 0.02f}, {h.x + S * 0.1f, h.y - S * 0.3f},
                                             S * 0.05f)),
                   ac);
            break;
        case 1:
            p.fill(inHelmet(Painter::capsule({h.x - S * 0.3f, h.y - S * 0.02f}, {h.x + S * 0.05f, h.y - S * 0.3f},
                                             S * 0.035f)),
                   ac);
            p.fill(inHelmet(Painter::capsule({h.x - S * 0.25f, h.y + S * 0.08f}, {h.x + S * 0.12f, h.y - S * 0.22f},
                                             S * 0.035f)),
                   ac);
            break;
        case 2:
            p.fill(inHelmet(Painter::polygon({{h.x - S * 0.3f, h.y + S * 0.1f},
                                              {h.x - S * 0.12f, h.y - S * 0.12f},
                                              {h.x - S * 0.1f, h.y + S * 0.0f},
                                              {h.x + S * 0.05f, h.y - S * 0.22f},
                                              {h.x + S * 0.02f, h.y + S * 0.06f},
                                              {h.x - S * 0.05f, h.y + S * 0.12f}})),
                   ac);
            break;
        case 3: {
            std::vector<glm::vec2> star;
            glm::vec2 sc(h.x - S * 0.1f, h.y - S * 0.08f);
            // Ten corners, 36 degrees apart, alternate between the points (0.11 S) and the notches
            // (0.045 S). The start at -90 degrees aims the first point up, since y grows downward.
            for (int k = 0; k < 10; ++k) {
                float a = -1.5708f + 3.14159f * float(k) / 5.0f;
                float r = (k % 2 ? 0.045f : 0.11f) * S;
                star.push_back(sc + glm::vec2(std::cos(a), std::sin(a)) * r);
            }
            p.fill(inHelmet(Painter::polygon(star)), ac);
            break;
        }
        default:
            for (int k = 0; k < 4; ++k)
                for (int m = 0; m < 2; ++m) {
                    glm::vec2 o(h.x - S * 0.26f + float(k) * S * 0.07f,
                                h.y - S * 0.2f + float(m + (k % 2)) * S * 0.07f);
                    p.fill(inHelmet(Painter::roundRect(o, o + glm::vec2(S * 0.07f), 1)), ac);
                }
            break;
    }
    // visor and its highlight
    auto visor = Painter::roundRect({h.x + S * 0.06f, h.y - S * 0.12f}, {h.x + S * 0.29f, h.y + S * 0.06f}, S * 0.07f);
    // Painted after the pattern, so the visor hides whatever part of it lies beneath. The peak
    // that follows isn't clipped either and juts out past the dome, 0.36 S against 0.27 S.
    p.fill(visor, hex(L.visor));
    p.fill(Painter::capsule({h.x + S * 0.12f, h.y - S * 0.07f}, {h.x + S * 0.22f, h.y - S * 0.07f}, S * 0.018f),
           eng::Color(1, 1, 1, 0.55f));
    // peak over the visor
    p.fill(Painter::polygon({{h.x - S * 0.02f, h.y - S * 0.24f},
                             {h.x + S * 0.36f, h.y - S * 0.17f},
                             {h.x + S * 0.33f, h.y - S * 0.12f},
                             {h.x + S * 0.02f, h.y - S * 0.15f}}),
           shade(ac, 0.9f));
    // number disc
    glm::vec2 nc(S * 0.76f, S * 0.76f);
    p.fill(Painter::circle(nc, S * 0.15f), eng::Color(1, 1, 1, 1));
    p.fill(Painter::circle(nc, S * 0.125f), hex(0x1D1D1D));
    p.text(std::to_string(i + 1), nc, S * 0.17f, eng::Color(1, 1, 1, 1));
}

}  // namespace

eng::SpriteRef makeIcon(int i) {
    // Every bike rig and the rank board ask for these; painting one takes about 5 ms, and the
    // pictures never change, so each is painted once, when first drawn, and shared (drawing never
    // writes to a sprite).
    static eng::SpriteRef painted[kIconCount];
    // Wraps before anything uses `i`, negatives included: -1 becomes 9 and 10 becomes 0. The slot,
    // the sprite's name and the painted number then all agree.
    i = ((i % kIconCount) + kIconCount) % kIconCount;
    eng::SpriteRef& icon = painted[i];
    if (!icon)
        icon = Painter::later(kIconSize, kIconSize, "icon_" + std::to_string(i), [i](Painter& p) { paintIcon(p, i); });
    return icon;
}

std::vector<eng::SpriteRef> makeIconSet() {
    std::vector<eng::SpriteRef> out;
    out.reserve(size_t(kIconCount));
    for (int i = 0; i < kIconCount; ++i) out.push_back(makeIcon(i));
    return out;
}

// Stops at the first failure and leaves the icons already written in place. The result of creating
// the folder isn't examined here; a folder that is still missing shows up as a failed save.
bool writeIconPngs(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int i = 0; i < kIconCount; ++i) {
        eng::SpriteRef s = makeIcon(i);
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, s->width, s->height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surf) {
            error = SDL_GetError();
            return false;
        }
        // Copied row by row because SDL may pad a surface's rows, so its pitch can exceed the 4
        // bytes per pixel of the tightly packed source.
        for (int y = 0; y < s->height; ++y)
            std::memcpy(static_cast<uint8_t*>(surf->pixels) + size_t(y) * size_t(surf->pitch),
                        s->pixels().data() + size_t(y) * size_t(s->width), size_t(s->width) * 4);
        char name[32];
        std::snprintf(name, sizeof name, "icon_%02d.png", i);
        std::string path = (std::filesystem::path(folder) / name).string();
        int rc = IMG_SavePNG(surf, path.c_str());
        // Freed before the result is examined, so the failure path releases the surface too.
        SDL_FreeSurface(surf);
        if (rc != 0) {
            error = "cannot write " + path + ": " + IMG_GetError();
            return false;
        }
    }
    return true;
}

}  // namespace art
