#include "game/art/Workshop.h"

#include <cmath>
#include <vector>

#include "engine/render/PolygonRenderer.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"

namespace art {

using eng::Color;

namespace {

constexpr float kWallZ = 10.0f;
// The wall and the floor reach past what the camera sees on the widest (3.6:1) and the tallest
// windows, so no edge of the workshop shows.
constexpr float kHalfSpan = 60.0f, kWallTop = 40.0f;

// A rectangle on the wall plane of `o` (local z 0).
void rect(eng::SceneObject& o, float x0, float y0, float x1, float y1, Color c, int order) {
    polygon(o, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, order);
}

// Explicit triangles through 3D corners, one colour per corner.
eng::PolygonRenderer* mesh(eng::SceneObject& o, std::vector<glm::vec3> pts, std::vector<Color> colors,
                           std::vector<int> tris, int order) {
    // Adds a new renderer at each call, so one object can carry several meshes, as the floor and
    // its seams do. Colours pair with points by position, and tris holds three indices into pts
    // per triangle.
    auto* p = o.add<eng::PolygonRenderer>();
    p->points = std::move(pts);
    p->pointColors = std::move(colors);
    p->indices = std::move(tris);
    p->order = order;
    return p;
}

// A flat disc lying on the floor (the xz plane of `o`), drawn as a fan.
void floorDisc(eng::SceneObject& o, float rx, float rz, float y, Color rim, Color mid, int order) {
    std::vector<glm::vec3> pts{{0, y, 0}};
    std::vector<Color> cols{mid};
    std::vector<int> tris;
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        const float a = float(i) / float(n) * 6.2831853f;
        pts.emplace_back(std::cos(a) * rx, y, std::sin(a) * rz);
        cols.push_back(rim);
        // Index 0 is the centre, so rim point i is stored at index i + 1 and the triangle joins it
        // to the rim point before. The loop runs to n inclusive: the last rim point repeats the
        // first, and 48 triangles close the circle.
        if (i > 0) tris.insert(tris.end(), {0, i, i + 1});
    }
    mesh(o, pts, cols, tris, order);
}

void wall(eng::SceneObject& root) {
    auto* w = child(root, "BackWall", {0, 0}, 0, kWallZ);
    auto* p = polygon(
        *w,
        {{-kHalfSpan, kWorkshopFloorY}, {kHalfSpan, kWorkshopFloorY}, {kHalfSpan, kWallTop}, {-kHalfSpan, kWallTop}},
        hex(0x2B3447), 0);
    p->gradient = true;
    p->gradientBottom = hex(0x4A5568);
    // Panel seams and a painted band along the bottom.
    for (int i = -15; i <= 15; ++i)
        rect(*w, float(i) * 4.0f - 0.05f, kWorkshopFloorY, float(i) * 4.0f + 0.05f, kWallTop, hex(0x222a3a), 1);
    rect(*w, -kHalfSpan, kWorkshopFloorY, kHalfSpan, kWorkshopFloorY + 1.1f, hex(0xF4B400), 2);
    for (int i = -int(kHalfSpan); i < int(kHalfSpan); ++i)
        polygon(*w,
                {{float(i), kWorkshopFloorY},
                 {float(i) + 0.5f, kWorkshopFloorY},
                 {float(i) + 1.0f, kWorkshopFloorY + 1.1f},
                 {float(i) + 0.5f, kWorkshopFloorY + 1.1f}},
                hex(0x1F1F1F), 3);
}

void rollUpDoor(eng::SceneObject& root, float x) {
    auto* d = child(root, "RollUpDoor", {x, 0}, 0, kWallZ - 0.1f);
    rect(*d, -6.4f, kWorkshopFloorY, 6.4f, 6.6f, hex(0x1A202C), 0);
    auto* face = polygon(*d, {{-6, kWorkshopFloorY + 1.1f}, {6, kWorkshopFloorY + 1.1f}, {6, 6.2f}, {-6, 6.2f}},
                         hex(0x8D99AE), 1);
    face->gradient = true;
    face->gradientBottom = hex(0x5C677D);
    for (float y = kWorkshopFloorY + 1.6f; y < 6.2f; y += 0.55f) rect(*d, -6, y, 6, y + 0.08f, hex(0x4A5568), 2);
    rect(*d, -1.0f, kWorkshopFloorY + 1.3f, 1.0f, kWorkshopFloorY + 1.55f, hex(0x2D3748), 3);
}

void toolBoard(eng::SceneObject& root, float x) {
    auto* b = child(root, "ToolBoard", {x, 1.6f}, 0, kWallZ - 0.2f);
    rect(*b, -3.2f, -1.8f, 3.2f, 2.2f, hex(0x9C6B3C), 0);
    rect(*b, -3.0f, -1.6f, 3.0f, 2.0f, hex(0xB9854F), 1);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 6; ++j)
            disc(*b, {-2.7f + float(i) * 0.68f, -1.35f + float(j) * 0.65f}, 0.05f, hex(0x7A5230), 2);
    const Color steel = hex(0xCBD5E1), grip = hex(0xD62828);
    // Wrenches, a hammer, screwdrivers and pliers hanging on the board.
    for (int i = 0; i < 4; ++i) {
        const float tx = -2.5f + float(i) * 0.45f, len = 1.2f + 0.25f * float(i);
        capsule(*b, {tx, 1.6f}, {tx, 1.6f - len}, 0.07f, steel, 3);
        disc(*b, {tx, 1.6f}, 0.17f, steel, 3, 0.08f);
    }
    capsule(*b, {0.2f, 1.5f}, {0.2f, -0.6f}, 0.09f, hex(0x5C4033), 3);
    capsule(*b, {-0.2f, 1.5f}, {0.6f, 1.5f}, 0.16f, steel, 4);
    for (int i = 0; i < 3; ++i) {
        const float tx = 1.2f + float(i) * 0.5f;
        capsule(*b, {tx, 1.4f}, {tx, 0.6f}, 0.12f, i == 1 ? hex(0xF4B400) : grip, 3);
        capsule(*b, {tx, 0.6f}, {tx, -0.3f}, 0.04f, steel, 3);
    }
    capsule(*b, {2.7f, 1.5f}, {2.5f, 0.2f}, 0.08f, grip, 3);
    capsule(*b, {2.3f, 1.5f}, {2.5f, 0.2f}, 0.08f, grip, 3);
}

void tyreRack(eng::SceneObject& root, float x) {
    auto* r = child(root, "TyreRack", {x, 0}, 0, kWallZ - 0.3f);
    const Color shelf = hex(0x718096);
    for (int k = 0; k < 3; ++k) {
        const float y = kWorkshopFloorY + 0.6f + float(k) * 2.2f;
        rect(*r, -3, y, 3, y + 0.18f, shelf, 1);
        for (int i = 0; i < 3; ++i) {
            // A tyre of radius 0.85 centred 1.0 above the shelf's underside reaches down to 0.15,
            // slightly below the shelf's top at 0.18, so no gap shows. The spacing of 1.9 leaves
            // 0.2 between neighbours.
            const glm::vec2 c{-1.9f + float(i) * 1.9f, y + 1.0f};
            disc(*r, c, 0.85f, hex(0x1A1A1A), 2);
            disc(*r, c, 0.45f, hex(0x9AA5B1), 3, 0.3f);
        }
    }
    // The posts are 7 high, just above the top row of tyres, which ends at 5.0 + 1.85 = 6.85 over
    // the floor.
    rect(*r, -3.1f, kWorkshopFloorY, -2.9f, kWorkshopFloorY + 7, shelf, 0);
    rect(*r, 2.9f, kWorkshopFloorY, 3.1f, kWorkshopFloorY + 7, shelf, 0);
}

void drums(eng::SceneObject& root, float x) {
    auto* d = child(root, "OilDrums", {x, 0}, 0, 6.0f);
    const Color colors[] = {hex(0xC0392B), hex(0x2E86AB), hex(0xC0392B)};
    for (int i = 0; i < 3; ++i) {
        const float cx = float(i) * 1.35f;
        rect(*d, cx - 0.6f, kWorkshopFloorY, cx + 0.6f, kWorkshopFloorY + 1.8f, colors[i], i * 3);
        rect(*d, cx - 0.6f, kWorkshopFloorY + 0.55f, cx + 0.6f, kWorkshopFloorY + 0.65f, shade(colors[i], 0.7f),
             i * 3 + 1);
        rect(*d, cx - 0.6f, kWorkshopFloorY + 1.2f, cx + 0.6f, kWorkshopFloorY + 1.3f, shade(colors[i], 0.7f),
             i * 3 + 1);
        rect(*d, cx - 0.45f, kWorkshopFloorY + 0.1f, cx - 0.3f, kWorkshopFloorY + 1.7f, shade(colors[i], 1.25f),
             i * 3 + 2);
    }
}

void floor(eng::SceneObject& root) {
    auto* f = child(root, "Floor", {0, 0}, 0, kWallZ - 0.5f);
    // The floor starts just beyond the camera's near plane (the camera stands at z = -10), so a tall
    // window's view, which looks further down, still ends on the floor.
    const float y = kWorkshopFloorY, zNear = -9.6f - (kWallZ - 0.5f), zFar = 0.5f;
    mesh(*f, {{-kHalfSpan, y, zNear}, {kHalfSpan, y, zNear}, {kHalfSpan, y, zFar}, {-kHalfSpan, y, zFar}},
         {hex(0x1E2430), hex(0x1E2430), hex(0x5B6575), hex(0x5B6575)}, {0, 1, 2, 0, 2, 3}, 0);
    // Seams of the concrete slabs, running toward the wall.
    for (int i = -8; i <= 8; ++i) {
        const float x = float(i) * 3.0f;
        mesh(*f, {{x - 0.03f, y, zNear}, {x + 0.03f, y, zNear}, {x + 0.03f, y, zFar}, {x - 0.03f, y, zFar}},
             {hex(0x161B24), hex(0x161B24), hex(0x3E4756), hex(0x3E4756)}, {0, 1, 2, 0, 2, 3}, 1);
    }
}

void turntable(eng::SceneObject& root, float x) {
    auto* t = child(root, "Turntable", {x, 0}, 0, 0.8f);
    // Local z is shifted back so the disc's centre sits under the bike (z = 0).
    auto* disc3 = child(*t, "Disc", {0, 0}, 0, -0.8f);
    // The lower disc is wider and darker, so it shows as an edge round the upper one. Its 0.01 of
    // height keeps it from sharing a plane with the floor.
    floorDisc(*disc3, 4.6f, 1.6f, kWorkshopFloorY + 0.01f, hex(0x111418), hex(0x2D3340), 0);
    floorDisc(*disc3, 4.2f, 1.4f, kWorkshopFloorY + 0.12f, hex(0x3B4252), hex(0x7A8596), 1);
}

void lamps(eng::SceneObject& root, float x) {
    auto* l = child(root, "Lamps", {x, 0}, 0, 2.0f);
    // The light falls on the stand in a soft cone behind the bike.
    auto* cone = l->add<eng::PolygonRenderer>();
    // Hung high: on a 16:9 or wider window the shade is above the view's top and the light falls from
    // there, clear of the page title; a taller window shows the lamp under the title.
    cone->points = {{-0.8f, 7.3f, 0}, {0.8f, 7.3f, 0}, {5.2f, kWorkshopFloorY, 0}, {-5.2f, kWorkshopFloorY, 0}};
    cone->pointColors = {Color(1, 0.95f, 0.75f, 0.28f), Color(1, 0.95f, 0.75f, 0.28f), Color(1, 0.95f, 0.75f, 0.04f),
                         Color(1, 0.95f, 0.75f, 0.04f)};
    cone->order = 0;
    capsule(*l, {0, 40}, {0, 7.9f}, 0.05f, hex(0x1A202C), 1);  // from the ceiling, past any view's top
    polygon(*l, {{-1.0f, 7.3f}, {1.0f, 7.3f}, {0.45f, 7.9f}, {-0.45f, 7.9f}}, hex(0x2D3748), 2);
    disc(*l, {0, 7.32f}, 0.32f, hex(0xFFF3C4), 3);
}

}  // namespace

// The tool board reaches 20.2 to the left of standX and the tyre rack 13.6 to the right, while the
// wall is fixed at -40 to 40. So standX has to stay between about -19.8 and 26.4 for the parts to
// have wall behind them. The drums overlap the rack in x but stand nearer the camera.
void buildWorkshop(eng::SceneObject& parent, float standX) {
    wall(parent);
    rollUpDoor(parent, standX);
    toolBoard(parent, standX - 17.0f);
    tyreRack(parent, standX + 10.5f);
    drums(parent, standX + 5.6f);
    floor(parent);
    turntable(parent, standX);
    lamps(parent, standX);
}

}  // namespace art
