/*
 * Paints the avatar portraits from distance shapes and keeps each finished sprite for later calls.
 * makeAvatar picks the slot and calls paintAvatar when it is empty; that lays down badge, figure
 * and headgear in turn, each covering what came before, so the order of the calls is part of the
 * picture. The unknown avatar uses the same figure without a face. Positions are fractions of the
 * picture's side S with y pointing down, so a smaller y is higher up.
 */
#include "game/art/Avatars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/art/Icons.h"
#include "game/art/Painter.h"

namespace art {

namespace {
// The colours of one portrait, turned into eng::Color by hex() when painted. The helmet also takes
// its stripe and peak from jersey, and the mohawk does not use gear.
struct AvatarLook {
    unsigned badge, jersey, skin, hair, gear;
};
// Badge, jersey, skin, hair and headgear colours; the index also picks the headgear.
const AvatarLook kLooks[kAvatarCount] = {
    {0x3A86FF, 0xE63946, 0xF1C27D, 0x4A2C17, 0xE63946},  // cap
    {0xF77F00, 0x1D3557, 0xC68642, 0x1B1B1B, 0x90E0EF},  // goggles on the forehead
    {0x52B788, 0xFCBF49, 0x8D5524, 0x111111, 0xD00000},  // bandana
    {0x8338EC, 0x2A9D8F, 0xFFDBAC, 0xB5651D, 0xFFBE0B},  // beanie
    {0xE63946, 0x222831, 0xE0AC69, 0x2D6A4F, 0x2D6A4F},  // mohawk
    {0x2A9D8F, 0xFF5D8F, 0xF1C27D, 0xF4D35E, 0x3A86FF},  // long hair and headband
    {0xFCBF49, 0x3A86FF, 0xC68642, 0x222222, 0xF8F9FA},  // open-face helmet
    {0xFF5D8F, 0x52B788, 0x8D5524, 0x2B1B0E, 0xF77F00},  // curls, goggles round the neck
};

using D = Painter::Distance;
// The overlap of two shapes. Distances are negative inside, so the larger one is negative only
// where both are: -3 and 2 give 2, which is outside. The returned function owns both shapes and
// can outlive the arguments.
D both(D a, D b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 q) { return std::max(a(q), b(q)); };
}
// Everything above the line y (pixels, y down).
D above(float y) {
    // Negative above the line, to match the other shapes: for y = 40, a point at 30 gives -10 and
    // counts as inside.
    return [y](glm::vec2 q) { return q.y - y; };
}

// Shoulders, neck and head; returns the badge clip so later parts stay on the badge.
D paintFigure(Painter& p, eng::Color jersey, eng::Color skin, float S, bool face) {
    D badge = Painter::circle(glm::vec2(S * 0.5f), S * 0.42f);
    // The shoulders reach down to 1.2 S, past the picture's edge, and the badge clip cuts them to
    // its curve, so only their upper rounded corners show.
    p.fill(both(badge, Painter::roundRect({S * 0.16f, S * 0.74f}, {S * 0.84f, S * 1.2f}, S * 0.2f)),
           Painter::vertical(shade(jersey, 1.15f), shade(jersey, 0.8f), S * 0.74f, S * 0.95f));
    p.fill(both(badge, Painter::capsule({S * 0.5f, S * 0.74f}, {S * 0.5f, S * 1.0f}, S * 0.035f)), shade(jersey, 0.7f));
    p.fill(Painter::roundRect({S * 0.43f, S * 0.58f}, {S * 0.57f, S * 0.78f}, S * 0.05f), shade(skin, 0.85f));
    // The ears are centred on the head's left and right edges (0.5 - 0.2 and 0.5 + 0.2) and
    // painted before it, so only their outer halves stay visible.
    p.fill(Painter::circle({S * 0.3f, S * 0.49f}, S * 0.045f), shade(skin, 0.92f));
    p.fill(Painter::circle({S * 0.7f, S * 0.49f}, S * 0.045f), shade(skin, 0.92f));
    p.shadow(Painter::circle({S * 0.5f, S * 0.47f}, S * 0.2f), {0, 2}, 2, eng::Color(0, 0, 0, 0.25f));
    p.fill(Painter::circle({S * 0.5f, S * 0.47f}, S * 0.2f),
           Painter::vertical(shade(skin, 1.08f), shade(skin, 0.9f), S * 0.27f, S * 0.67f));
    if (face) {
        eng::Color ink = hex(0x1D1D1D);
        p.fill(Painter::circle({S * 0.43f, S * 0.485f}, S * 0.022f), ink);
        p.fill(Painter::circle({S * 0.57f, S * 0.485f}, S * 0.022f), ink);
        // The smile is what remains of a circle after a slightly larger, higher one is cut away.
        // The lower edges lie at 0.61 S and 0.587 S, which leaves a crescent thickest in the
        // middle.
        p.fill(Painter::subtract(Painter::circle({S * 0.5f, S * 0.535f}, S * 0.075f),
                                 Painter::circle({S * 0.5f, S * 0.505f}, S * 0.082f)),
               ink);
    }
    return badge;
}

// Paints over the finished figure. The kind is the portrait's index in kLooks, so reordering that
// table also changes which headgear goes with which colours.
void paintHeadgear(Painter& p, int kind, const AvatarLook& L, float S) {
    eng::Color hair = hex(L.hair), gear = hex(L.gear);
    glm::vec2 head(S * 0.5f, S * 0.47f);
    // Hair shared by two of the kinds: slightly wider than the head (0.215 against 0.2) so that it
    // covers the edge, and cut off at 0.40 S to stay clear of the eyes at 0.485 S.
    D top = both(Painter::circle(head, S * 0.215f), above(S * 0.40f));
    // Goggles centred on height y: the strap goes first, then for each eye the rim, the smaller
    // lens and a glint to the upper left.
    auto goggles = [&](float y, eng::Color lens) {
        p.fill(Painter::capsule({S * 0.29f, y}, {S * 0.71f, y}, S * 0.02f), hex(0x222222));
        for (float x : {0.41f, 0.59f}) {
            p.fill(Painter::circle({S * x, y}, S * 0.06f), hex(0x222222));
            p.fill(Painter::circle({S * x, y}, S * 0.045f), lens);
            p.fill(Painter::circle({S * (x - 0.015f), y - S * 0.015f}, S * 0.012f), eng::Color(1, 1, 1, 0.7f));
        }
    };
    switch (kind) {
        case 0:  // cap with the brim to the right
            p.fill(both(Painter::circle({S * 0.5f, S * 0.44f}, S * 0.215f), above(S * 0.40f)), gear);
            // The brim starts at the middle and ends beyond the head's right edge at 0.7 S, which
            // makes the cap point sideways.
            p.fill(Painter::capsule({S * 0.5f, S * 0.395f}, {S * 0.8f, S * 0.405f}, S * 0.032f), shade(gear, 0.8f));
            p.fill(Painter::circle({S * 0.5f, S * 0.235f}, S * 0.02f), shade(gear, 0.7f));
            break;
        case 1:  // short hair, goggles pushed up
            p.fill(top, hair);
            goggles(S * 0.36f, gear);
            break;
        case 2:  // bandana with a knot
            p.fill(both(Painter::circle(head, S * 0.215f), above(S * 0.41f)), gear);
            for (float x : {0.38f, 0.5f, 0.62f})
                p.fill(Painter::circle({S * x, S * 0.33f}, S * 0.015f), eng::Color(1, 1, 1, 0.9f));
            p.fill(Painter::polygon({{S * 0.68f, S * 0.36f}, {S * 0.82f, S * 0.30f}, {S * 0.80f, S * 0.42f}}),
                   shade(gear, 0.85f));
            break;
        case 3:  // beanie with a bobble
            p.fill(both(Painter::circle({S * 0.5f, S * 0.45f}, S * 0.22f), above(S * 0.39f)), gear);
            // The band spans 0.34 S to 0.42 S and so hides the straight cut of the dome at 0.39 S.
            p.fill(Painter::roundRect({S * 0.28f, S * 0.34f}, {S * 0.72f, S * 0.42f}, S * 0.03f), shade(gear, 0.82f));
            p.fill(Painter::circle({S * 0.5f, S * 0.225f}, S * 0.05f), eng::Color(1, 1, 1, 1));
            break;
        case 4: {  // mohawk
            p.fill(both(Painter::circle(head, S * 0.205f), above(S * 0.36f)), shade(hair, 0.6f));
            // The outline runs from the lower left corner through five tips with a notch after
            // each, and closes at the lower right.
            std::vector<glm::vec2> crest{{S * 0.40f, S * 0.34f}};
            for (int k = 0; k < 5; ++k) {
                float x = S * (0.41f + 0.045f * float(k));
                // The middle tip (k = 2) is highest at 0.14 S and the outer ones reach 0.18 S,
                // because y grows downwards.
                crest.push_back({x, S * (0.14f + 0.02f * float(std::abs(k - 2)))});
                crest.push_back({x + S * 0.022f, S * 0.25f});
            }
            crest.push_back({S * 0.62f, S * 0.34f});
            p.fill(Painter::polygon(crest), hair);
            break;
        }
        case 5:  // long hair and a headband (the hair behind the head is painted first)
            p.fill(top, hair);
            p.fill(Painter::capsule({S * 0.3f, S * 0.365f}, {S * 0.7f, S * 0.365f}, S * 0.022f), gear);
            break;
        case 6: {  // open-face helmet with a peak
            // The opening extends to 0.75 S, below the shell's lowest point at 0.715 S, so the
            // helmet is open at the chin and the face painted earlier shows through.
            D shell = Painter::subtract(Painter::circle({S * 0.5f, S * 0.46f}, S * 0.255f),
                                        Painter::roundRect({S * 0.35f, S * 0.41f}, {S * 0.65f, S * 0.75f}, S * 0.08f));
            p.shadow(shell, {0, 2}, 2, eng::Color(0, 0, 0, 0.3f));
            p.fill(shell, Painter::vertical(shade(gear, 1.1f), shade(gear, 0.75f), S * 0.2f, S * 0.7f));
            p.fill(both(shell, Painter::capsule({S * 0.5f, S * 0.2f}, {S * 0.5f, S * 0.4f}, S * 0.03f)), hex(L.jersey));
            p.fill(
                Painter::polygon(
                    {{S * 0.30f, S * 0.28f}, {S * 0.72f, S * 0.24f}, {S * 0.74f, S * 0.31f}, {S * 0.32f, S * 0.34f}}),
                hex(L.jersey));
            break;
        }
        default:  // curls, goggles round the neck
            for (int k = 0; k < 7; ++k) {
                // The angle runs from pi to two pi, where the sine is negative and thus upwards
                // here: k = 0 sits at the left of the head, k = 3 on top and k = 6 at the right.
                float a = 3.14159f * (1.0f + float(k) / 6.0f);
                p.fill(Painter::circle(head + glm::vec2(std::cos(a), std::sin(a)) * (S * 0.18f), S * 0.065f), hair);
            }
            goggles(S * 0.7f, gear);
            break;
    }
}

// The index must already lie within kLooks, as nothing is checked here; makeAvatar wraps it first.
eng::SpriteRef paintAvatar(int i) {
    const AvatarLook& L = kLooks[i];
    const float S = float(kAvatarSize);
    Painter p(kAvatarSize, kAvatarSize, "avatar_" + std::to_string(i));
    paintIconBadge(p, hex(L.badge));
    // Long hair falls behind the head, so it has to be painted before the figure. It is a little
    // wider than the head (0.27 S to 0.73 S) and shows on both sides.
    if (i == 5) {
        D badge = Painter::circle(glm::vec2(S * 0.5f), S * 0.42f);
        p.fill(both(badge, Painter::roundRect({S * 0.27f, S * 0.3f}, {S * 0.73f, S * 0.8f}, S * 0.16f)),
               shade(hex(L.hair), 0.9f));
    }
    paintFigure(p, hex(L.jersey), hex(L.skin), S, true);
    paintHeadgear(p, i, L, S);
    return p.sprite(100.0f);
}
}  // namespace

eng::SpriteRef makeAvatar(int i) {
    static eng::SpriteRef painted[kAvatarCount];
    // Any index is accepted and wraps round. The second step is for negative ones, whose remainder
    // is negative in C++: with eight avatars, -1 becomes -1 + 8 = 7, and 9 becomes 1.
    i = ((i % kAvatarCount) + kAvatarCount) % kAvatarCount;
    // A reference to the stored slot, so the assignment below keeps the sprite for the next call.
    eng::SpriteRef& a = painted[i];
    if (!a) a = paintAvatar(i);
    return a;
}

std::vector<eng::SpriteRef> makeAvatarSet() {
    std::vector<eng::SpriteRef> out;
    out.reserve(size_t(kAvatarCount));
    // Entry i of the list is avatar i. The first call paints those not yet made, and later ones
    // reuse the stored sprites.
    for (int i = 0; i < kAvatarCount; ++i) out.push_back(makeAvatar(i));
    return out;
}

eng::SpriteRef unknownAvatar() {
    static eng::SpriteRef sprite;
    if (sprite) return sprite;
    const float S = float(kAvatarSize);
    Painter p(kAvatarSize, kAvatarSize, "avatar_unknown");
    paintIconBadge(p, hex(0x6C757D));
    paintFigure(p, hex(0xADB5BD), hex(0xCED4DA), S, false);
    // The question mark is centred on the same point as the head and takes the place of the face
    // left out above.
    p.text("?", {S * 0.5f, S * 0.47f}, S * 0.24f, hex(0x6C757D));
    sprite = p.sprite(100.0f);
    return sprite;
}

}  // namespace art
