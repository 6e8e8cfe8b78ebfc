#include "game/art/TrackProps.h"

#include "engine/render/SortGroup.h"
#include "engine/render/TextMesh3D.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"

namespace art {

eng::SceneObject* buildStartGate(eng::SceneObject& parent, glm::vec2 at, float z) {
    eng::SceneObject* root = child(parent, "StartStand", at, 0, z);
    root->add<eng::SortGroup>();
    // The arm comes first: the start animation reaches it as child 0.
    eng::SceneObject* arm = child(*root, "GateArm", {0.0f, 0.05f});
    polygon(*arm, {{-0.06f, 0}, {0.06f, 0}, {0.06f, 0.95f}, {-0.06f, 0.95f}}, hex(0xF1FAEE), 4);
    for (int k = 0; k < 3; ++k)
        polygon(*arm, {{-0.06f, 0.1f + 0.3f * float(k)}, {0.06f, 0.1f + 0.3f * float(k)}, {0.06f, 0.25f + 0.3f * float(k)},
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
    const float w = 7.0f, h = 6.5f;
    capsule(*root, {-w * 0.5f, -1.0f}, {-w * 0.5f, h}, 0.32f, hex(0xE63946), 1);
    capsule(*root, {w * 0.5f, -1.0f}, {w * 0.5f, h}, 0.32f, hex(0xE63946), 1);
    capsule(*root, {-w * 0.5f, -1.0f}, {-w * 0.5f, h}, 0.14f, hex(0xFF6B6B), 2);
    capsule(*root, {w * 0.5f, -1.0f}, {w * 0.5f, h}, 0.14f, hex(0xFF6B6B), 2);
    // chequered banner
    const int cols = 14, rows = 3;
    float bw = w + 0.6f, bh = 1.5f, x0 = -bw * 0.5f, y0 = h - bh * 0.5f;
    polygon(*root, {{x0 - 0.1f, y0 - 0.1f}, {x0 + bw + 0.1f, y0 - 0.1f}, {x0 + bw + 0.1f, y0 + bh + 0.1f}, {x0 - 0.1f, y0 + bh + 0.1f}},
            hex(0x212529), 3);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            if ((c + r) % 2) continue;
            float cx = x0 + bw * float(c) / float(cols), cy = y0 + bh * float(r) / float(rows);
            polygon(*root, {{cx, cy}, {cx + bw / float(cols), cy}, {cx + bw / float(cols), cy + bh / float(rows)}, {cx, cy + bh / float(rows)}},
                    hex(0xF8F9FA), 4);
        }
    eng::SceneObject* label = child(*root, "FinishLabel", {0, h + 1.25f});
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

}  // namespace art
