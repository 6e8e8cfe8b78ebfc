/*
 * Builds the track's props as small trees of scene objects, each a root made by child() with flat
 * shapes attached to it or to its named children. Overlapping shapes are stacked by the integer
 * order passed with each one, higher numbers in front, so a new shape needs an order that fits
 * between its neighbours. The gate and the arch put a SortGroup on their root and return that
 * root. The track pieces instead give each polygon an object of its own through mesh(), and hand
 * back those that need a collider together with a box for it.
 */
#include "game/art/TrackProps.h"

#include <cmath>

#include "engine/render/SortGroup.h"
#include "engine/render/TextMesh3D.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"

namespace art {

// The arm is the one part with its own object because it is the one that moves; the base, posts
// and lamp are drawn straight on the root and stay put when the arm turns.
eng::SceneObject* buildStartGate(eng::SceneObject& parent, glm::vec2 at, float z) {
    eng::SceneObject* root = child(parent, "StartStand", at, 0, z);
    root->add<eng::SortGroup>();
    // The arm comes first: the start animation reaches it as child 0.
    eng::SceneObject* arm = child(*root, "GateArm", {0.0f, 0.05f});
    // The outline starts at y = 0 in the arm's own frame, which puts its bottom edge on the pivot.
    // Shifting these points instead of the arm object would make the gate swing around a spot away
    // from its foot.
    polygon(*arm, {{-0.06f, 0}, {0.06f, 0}, {0.06f, 0.95f}, {-0.06f, 0.95f}}, hex(0xF1FAEE), 4);
    // Three red stripes, 0.15 high and 0.3 apart: k = 0 covers 0.10 to 0.25 and k = 2 covers 0.70
    // to 0.85, which stays inside the arm's 0.95 height. Order 5 puts them over the arm's 4.
    for (int k = 0; k < 3; ++k)
        polygon(*arm,
                {{-0.06f, 0.1f + 0.3f * float(k)},
                 {0.06f, 0.1f + 0.3f * float(k)},
                 {0.06f, 0.25f + 0.3f * float(k)},
                 {-0.06f, 0.25f + 0.3f * float(k)}},
                hex(0xE63946), 5);
    // Base box and the posts behind the arm.
    polygon(*root, {{-0.5f, -0.1f}, {0.25f, -0.1f}, {0.25f, 0.08f}, {-0.5f, 0.08f}}, hex(0x495057), 2);
    polygon(*root, {{-0.5f, 0.08f}, {0.25f, 0.08f}, {0.25f, 0.12f}, {-0.5f, 0.12f}}, hex(0xADB5BD), 3);
    capsule(*root, {-0.45f, 0.1f}, {-0.45f, 1.3f}, 0.05f, hex(0x343A40), 1);
    capsule(*root, {-0.45f, 1.3f}, {0.1f, 1.3f}, 0.05f, hex(0x343A40), 1);
    disc(*root, {0.1f, 1.3f}, 0.09f, hex(0xFFD60A), 2);
    return root;
}

eng::SceneObject* buildFinishArch(eng::SceneObject& parent, glm::vec2 at, float z) {
    eng::SceneObject* root = child(parent, "FinishArch", at, 0, z);
    root->add<eng::SortGroup>();
    // w is the distance between the centre lines of the posts, so the clear gap is narrower by one
    // post radius on each side. The posts begin at y = -1, below the origin, so their round feet
    // are sunk when the arch stands at ground height.
    const float w = 7.0f, h = 6.5f;
    capsule(*root, {-w * 0.5f, -1.0f}, {-w * 0.5f, h}, 0.32f, hex(0xE63946), 1);
    capsule(*root, {w * 0.5f, -1.0f}, {w * 0.5f, h}, 0.32f, hex(0xE63946), 1);
    capsule(*root, {-w * 0.5f, -1.0f}, {-w * 0.5f, h}, 0.14f, hex(0xFF6B6B), 2);
    capsule(*root, {w * 0.5f, -1.0f}, {w * 0.5f, h}, 0.14f, hex(0xFF6B6B), 2);
    // chequered banner
    const int cols = 14, rows = 3;
    // The banner is 0.6 wider than the post spacing and centred on the post tops: bw = 7.6 runs
    // from x = -3.8 to 3.8, and bh = 1.5 runs from y = 5.75 to 7.25.
    float bw = w + 0.6f, bh = 1.5f, x0 = -bw * 0.5f, y0 = h - bh * 0.5f;
    polygon(*root,
            {{x0 - 0.1f, y0 - 0.1f},
             {x0 + bw + 0.1f, y0 - 0.1f},
             {x0 + bw + 0.1f, y0 + bh + 0.1f},
             {x0 - 0.1f, y0 + bh + 0.1f}},
            hex(0x212529), 3);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            // Odd squares are left undrawn so the dark backing shows through as the black ones.
            // The same backing, 0.1 larger on each side, also forms the banner's border.
            if ((c + r) % 2) continue;
            float cx = x0 + bw * float(c) / float(cols), cy = y0 + bh * float(r) / float(rows);
            polygon(*root,
                    {{cx, cy},
                     {cx + bw / float(cols), cy},
                     {cx + bw / float(cols), cy + bh / float(rows)},
                     {cx, cy + bh / float(rows)}},
                    hex(0xF8F9FA), 4);
        }
    eng::SceneObject* label = child(*root, "FinishLabel", {0, h + 1.25f});
    // The plate's lower edge, h + 0.85 = 7.35, meets the top of the banner's backing, 7.25 + 0.1.
    // Changing the banner's height means moving the plate and its label too.
    polygon(*root, {{-2.4f, h + 0.85f}, {2.4f, h + 0.85f}, {2.1f, h + 1.95f}, {-2.1f, h + 1.95f}}, hex(0xFFD60A), 3);
    auto* t = label->add<eng::TextMesh3D>();
    t->text = "FINISH";
    t->characterSize = 0.95f;
    t->anchor = {0.5f, 0.5f};
    t->color = hex(0x212529);
    t->shadow = false;
    t->order = 5;
    return root;
}

namespace {

// One mesh of a piece: a child object carrying exactly one polygon.
eng::SceneObject* mesh(eng::SceneObject& root, const char* name, const std::vector<glm::vec2>& pts, eng::Color c,
                       int order) {
    eng::SceneObject* m = child(root, name);
    polygon(*m, pts, c, order);
    return m;
}

}  // namespace

// Each case fills the root and then the solids. A theme value outside the three cases leaves root
// null and solids empty.
TrackPieceParts buildTrackPiece(eng::SceneObject& parent, ThemeKind theme, glm::vec2 at, float z) {
    TrackPieceParts p;
    switch (theme) {
        case ThemeKind::Desert: {
            p.root = child(parent, "RockArch", at, 0, z);
            auto* left = mesh(*p.root, "PillarLeft", {{-3.6f, -0.5f}, {-2.2f, -0.5f}, {-2.0f, 3.8f}, {-3.4f, 4.0f}},
                              hex(0xC0774A), 2);
            auto* right = mesh(*p.root, "PillarRight", {{2.2f, -0.5f}, {3.6f, -0.5f}, {3.4f, 4.0f}, {2.0f, 3.8f}},
                               hex(0xC0774A), 2);
            // The top slab is decoration: it is not added to solids, so just the two pillars get
            // boxes.
            mesh(*p.root, "ArchTop",
                 {{-3.6f, 3.6f},
                  {-1.5f, 4.6f},
                  {1.5f, 4.6f},
                  {3.6f, 3.6f},
                  {3.7f, 5.0f},
                  {1.4f, 6.0f},
                  {-1.4f, 6.0f},
                  {-3.7f, 5.0f}},
                 hex(0xD08C5B), 3);
            p.solids.push_back({left, {-2.8f, 1.75f}, {1.4f, 4.5f}});
            p.solids.push_back({right, {2.8f, 1.75f}, {1.4f, 4.5f}});
            break;
        }
        case ThemeKind::Jungle: {
            p.root = child(parent, "FallenLog", at, 0, z);
            std::vector<glm::vec2> log;
            // The right end cap goes from (3, 0) through (3.45, 0.45) at k = 8 to (3, 0.9). The
            // next loop counts k down so the left cap runs from top to bottom and the outline
            // closes without crossing itself.
            for (int k = 0; k <= 16; ++k) {
                float a = 3.14159265f * float(k) / 16.0f;
                log.push_back({3.0f + 0.45f * std::sin(a), 0.45f - 0.45f * std::cos(a)});
            }
            for (int k = 16; k >= 0; --k) {
                float a = 3.14159265f * float(k) / 16.0f;
                log.push_back({-3.0f - 0.45f * std::sin(a), 0.45f - 0.45f * std::cos(a)});
            }
            auto* trunk = mesh(*p.root, "Log", log, hex(0x6F4E37), 2);
            mesh(*p.root, "Stump", {{4.2f, -0.2f}, {5.0f, -0.2f}, {4.95f, 0.9f}, {4.25f, 0.95f}}, hex(0x5A3E2B), 1);
            // The box takes in both round caps: 2 * 3.45 = 6.9 long and 0.9 high, centred at 0.45
            // because the log rests on y = 0. The stump is drawn but gets no box.
            p.solids.push_back({trunk, {0.0f, 0.45f}, {6.9f, 0.9f}});
            break;
        }
        case ThemeKind::Snow: {
            p.root = child(parent, "WoodBridge", at, 0, z);
            auto* deck =
                mesh(*p.root, "Deck", {{-4.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 0.35f}, {-4.0f, 0.35f}}, hex(0x8D6E63), 3);
            mesh(*p.root, "RailNear",
                 {{-4.0f, 0.35f},
                  {4.0f, 0.35f},
                  {4.0f, 1.3f},
                  {3.8f, 1.3f},
                  {3.8f, 0.55f},
                  {-3.8f, 0.55f},
                  {-3.8f, 1.3f},
                  {-4.0f, 1.3f}},
                 hex(0x5D4037), 4);
            mesh(*p.root, "Handrail", {{-4.1f, 1.25f}, {4.1f, 1.25f}, {4.1f, 1.4f}, {-4.1f, 1.4f}}, hex(0xA1887F), 5);
            // The deck's box matches its outline exactly, with its top at 0.35. The rails stay out
            // of solids, so a bike rides along the deck in front of them.
            p.solids.push_back({deck, {0.0f, 0.175f}, {8.0f, 0.35f}});
            break;
        }
    }
    return p;
}

}  // namespace art
