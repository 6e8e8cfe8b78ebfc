/*
 * Draws a bike out of flat discs, capsules and polygons, all chosen by one index. The index picks
 * a row of colours and a shape, the shape picks where the axles sit, and buildBike reads both to
 * hang wheels, swing arm, fork, body and rider under the root. Positions are in the root's local
 * space, so tubes meet the points the geometry names. The bike's own draw orders run from the
 * tyres at 0 to the grip and number plate at 13.
 */
#include "game/art/Bikes.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SortGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/Effects.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"

namespace art {

using eng::Color;

// Turns a table row into a look. The seat colour is fixed, and the number comes from the wrapped
// index, so it stays within 1 to 10 for every `i`.
BikeLook bikeLook(int i) {
    struct Row {
        unsigned frame, accent, plate, plateText, rim;
        WheelStyle w;
        int shape;
    };
    static const Row rows[kBikeCount] = {
        {0xE63946, 0xFFFFFF, 0xFFFFFF, 0xE63946, 0x222222, WheelStyle::Spokes, 1},
        {0xF77F00, 0x1D1D1D, 0x1D1D1D, 0xFFFFFF, 0xF77F00, WheelStyle::FiveStar, 0},
        {0xFFD60A, 0x1D3557, 0x1D3557, 0xFFD60A, 0x1D3557, WheelStyle::Spokes, 1},
        {0x52B788, 0xFFFFFF, 0xFFFFFF, 0x2D6A4F, 0xDDDDDD, WheelStyle::Disc, 2},
        {0x2A9D8F, 0xE9C46A, 0xE9C46A, 0x264653, 0xE9C46A, WheelStyle::Mag, 0},
        {0x3A86FF, 0xFFFFFF, 0xFFFFFF, 0x3A86FF, 0x3A86FF, WheelStyle::Spokes, 1},
        {0x8338EC, 0xFFBE0B, 0xFFBE0B, 0x3C096C, 0xFFBE0B, WheelStyle::FiveStar, 3},
        {0xFF5D8F, 0x2B2D42, 0xFFFFFF, 0xFF5D8F, 0x2B2D42, WheelStyle::Disc, 2},
        {0x343A40, 0xADB5BD, 0xFFD60A, 0x111111, 0xADB5BD, WheelStyle::Mag, 3},
        {0xFFB703, 0xE63946, 0xE63946, 0xFFFFFF, 0xE63946, WheelStyle::Spokes, 0},
    };
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
    // then 9, and stays 9.
    i = ((i % kBikeCount) + kBikeCount) % kBikeCount;
    const Row& r = rows[i];
    BikeLook l;
    l.frame = hex(r.frame);
    l.accent = hex(r.accent);
    l.plate = hex(r.plate);
    l.plateText = hex(r.plateText);
    l.rim = hex(r.rim);
    l.seat = hex(0x1B1B1E);
    l.wheels = r.w;
    l.shape = r.shape;
    l.number = i + 1;
    return l;
}

// Overrides only the wheel radius and the axles, so swing pivot, steering head, grip, seat and peg
// are the same for every shape. The wheelbase comes out as 1.48 for shapes 0 and 1, 1.38 for 2 and
// 1.60 for 3.
BikeGeometry bikeGeometry(int i) {
    BikeGeometry g;
    int shape = bikeLook(i).shape;
    if (shape == 2) {  // trial: smaller wheels, shorter
        g.wheelRadius = 0.40f;
        g.frontAxle = {0.70f, -0.34f};
        g.rearAxle = {-0.68f, -0.34f};
    } else if (shape == 3) {  // long and low
        g.wheelRadius = 0.44f;
        g.frontAxle = {0.82f, -0.34f};
        g.rearAxle = {-0.78f, -0.34f};
    }
    return g;
}

namespace {
// Painted when first drawn: a headless race never pays for it.
eng::SpriteRef plateSprite(const BikeLook& L) {
    // The lambda keeps its own copies of the colours and number because it runs after this
    // function has returned, when `L` may be gone.
    return Painter::later(
        64, 72, "plate_" + std::to_string(L.number),
        [plate = L.plate, text = L.plateText, number = L.number](Painter& p) {
            p.fill(Painter::roundRect({2, 2}, {62, 70}, 14), plate);
            p.fill(Painter::roundRect({2, 2}, {62, 14}, 6), shade(plate, 0.85f));
            p.text(std::to_string(number), {32, 41}, 40, text);
        },
        100.0f);
}
}  // namespace

// Layers from back to front: tyre and tread at 0, rim and tinted opening at 1, the style's pattern
// at 2, hub at 3. Sizes are fractions of `r`, so one drawing fits every wheel. Returns null when
// the child cannot be made.
eng::SceneObject* buildWheelVisual(eng::SceneObject& wheel, const BikeLook& L, float r) {
    eng::SceneObject* v = child(wheel, "WheelVisual");
    if (!v) return nullptr;
    wheel.world();  // the visual rotates with its wheel object
    Color tyre = hex(0x1E1E22), tread = hex(0x2E2E34);
    disc(*v, {0, 0}, r, tyre, 0, r * 0.74f);
    // knobbly tread: one drawable of small blocks
    auto* knobs = v->add<eng::PolygonRenderer>();
    // Eighteen blocks, 20 degrees apart. `d` points outward and `t` along the tyre, so each block
    // is a wedge, wider at its foot, from 0.93 to 1.05 of the radius. With r = 0.42 that is 0.391
    // to 0.441, slightly beyond the nominal radius.
    for (int k = 0; k < 18; ++k) {
        float a = 6.2831853f * float(k) / 18.0f;
        glm::vec2 d(std::cos(a), std::sin(a)), t(-d.y, d.x);
        // Taken before the corners are added, since both triangles count from the block's first
        // point: block 2 starts at 8 and uses 8, 9, 10 and 8, 10, 11.
        int b0 = int(knobs->points.size());
        for (glm::vec2 q : {d * (r * 0.93f) - t * (r * 0.08f), d * (r * 1.05f) - t * (r * 0.06f),
                            d * (r * 1.05f) + t * (r * 0.06f), d * (r * 0.93f) + t * (r * 0.08f)})
            knobs->points.emplace_back(q, 0.0f);
        knobs->indices.insert(knobs->indices.end(), {b0, b0 + 1, b0 + 2, b0, b0 + 2, b0 + 3});
    }
    knobs->color = tread;
    knobs->order = 0;
    disc(*v, {0, 0}, r * 0.75f, L.rim, 1, r * 0.66f);
    disc(*v, {0, 0}, r * 0.66f, Color(0.1f, 0.1f, 0.12f, 0.35f), 1);
    switch (L.wheels) {
        case WheelStyle::Spokes: {
            auto* spokes = v->add<eng::PolygonRenderer>();
            // The outer end is turned 0.5 radians past the inner one, which slants the spokes.
            // They start under the hub, which covers 0.16 r, and end at 0.68 r, just over the
            // rim's inner edge at 0.66 r, so both ends look attached.
            for (int k = 0; k < 12; ++k) {
                float a = 6.2831853f * float(k) / 12.0f;
                glm::vec2 p0 = glm::vec2(std::cos(a), std::sin(a)) * (r * 0.1f);
                glm::vec2 p1 = glm::vec2(std::cos(a + 0.5f), std::sin(a + 0.5f)) * (r * 0.68f);
                glm::vec2 n = glm::normalize(glm::vec2(-(p1 - p0).y, (p1 - p0).x)) * (r * 0.018f);
                int b0 = int(spokes->points.size());
                for (glm::vec2 q : {p0 - n, p1 - n, p1 + n, p0 + n}) spokes->points.emplace_back(q, 0.0f);
                spokes->indices.insert(spokes->indices.end(), {b0, b0 + 1, b0 + 2, b0, b0 + 2, b0 + 3});
            }
            spokes->color = hex(0xD9D9D9);
            spokes->order = 2;
            break;
        }
        case WheelStyle::Disc:
            disc(*v, {0, 0}, r * 0.64f, shade(L.accent, 0.95f), 2);
            disc(*v, {0, 0}, r * 0.45f, shade(L.accent, 0.8f), 2, r * 0.4f);
            capsule(*v, {r * 0.1f, 0}, {r * 0.5f, 0}, r * 0.06f, shade(L.rim, 0.8f), 2);
            break;
        case WheelStyle::FiveStar:
            for (int k = 0; k < 5; ++k) {
                float a = 6.2831853f * float(k) / 5.0f;
                capsule(*v, {0, 0}, glm::vec2(std::cos(a), std::sin(a)) * (r * 0.66f), r * 0.09f, L.rim, 2, r * 0.05f);
            }
            break;
        case WheelStyle::Mag:
            for (int k = 0; k < 6; ++k) {
                float a = 6.2831853f * float(k) / 6.0f;
                disc(*v, glm::vec2(std::cos(a), std::sin(a)) * (r * 0.42f), r * 0.14f, Color(0.08f, 0.08f, 0.1f, 1), 2);
            }
            // Widens the rim inward to 0.56 r, exactly where the dark holes end: their centres lie
            // at 0.42 r and their radius is 0.14 r.
            disc(*v, {0, 0}, r * 0.66f, L.rim, 1, r * 0.56f);
            break;
    }
    disc(*v, {0, 0}, r * 0.16f, hex(0xBFC3C9), 3);
    disc(*v, {0, 0}, r * 0.07f, hex(0x50555C), 3);
    return v;
}

BikeParts buildBike(eng::SceneObject& root, int i) {
    BikeLook L = bikeLook(i);
    BikeGeometry G = bikeGeometry(i);
    BikeParts P;
    if (!root.get<eng::SortGroup>()) root.add<eng::SortGroup>();
    const Color frame = L.frame, dark = shade(L.frame, 0.7f), steel = hex(0x9AA1A9), black = hex(0x232326);

    // Wheels and their visuals.
    P.rearWheel = child(root, "RearWheel", G.rearAxle);
    P.frontWheel = child(root, "FrontWheel", G.frontAxle);
    buildWheelVisual(*P.rearWheel, L, G.wheelRadius);
    buildWheelVisual(*P.frontWheel, L, G.wheelRadius);

    // Swing arm from its pivot toward the rear axle.
    glm::vec2 arm = G.rearAxle - G.swingPivot;
    // The angle turns the arm's local +x toward the axle, so its capsules simply run along x. By
    // default the arm is (-0.58, -0.20): about -161 degrees and 0.61 long.
    P.swingArm = child(root, "BWheelRod", G.swingPivot, glm::degrees(std::atan2(arm.y, arm.x)));
    float armLen = glm::length(arm);
    capsule(*P.swingArm, {0, 0}, {armLen, 0}, 0.07f, steel, 3, 0.05f);
    capsule(*P.swingArm, {armLen * 0.25f, 0.0f}, {armLen * 0.85f, 0.0f}, 0.035f, shade(steel, 0.7f), 3);

    // Fork from the front axle up to the steering head.
    P.frontSuspension = child(root, "FSuspension", G.frontAxle);
    glm::vec2 head = G.steeringHead - G.frontAxle;
    // Unlike the swing arm, the fork object isn't turned; its tubes are drawn along `head`. The
    // lower leg ends at 55 percent and the upper tube starts at 45, so the two overlap.
    capsule(*P.frontSuspension, {0, 0}, head * 0.55f, 0.065f, L.wheels == WheelStyle::Disc ? L.accent : dark, 10);
    capsule(*P.frontSuspension, head * 0.45f, head + glm::normalize(head) * 0.05f, 0.045f, hex(0xE8C547), 10);

    // Body.
    P.body = child(root, "BikeBody");
    // The body gets no offset from the root, so root-space points such as the steering head can be
    // used here unchanged.
    eng::SceneObject& b = *P.body;
    // engine block, cylinder and exhaust
    polygon(b, {{-0.22f, -0.02f}, {0.2f, 0.04f}, {0.26f, -0.2f}, {0.12f, -0.32f}, {-0.16f, -0.3f}}, hex(0x3A3D42), 6);
    for (int k = 0; k < 4; ++k)
        capsule(b, {-0.02f + 0.05f * float(k), -0.02f}, {0.04f + 0.05f * float(k), 0.12f}, 0.018f, hex(0x6C7178), 7);
    disc(b, {0.02f, -0.2f}, 0.07f, hex(0x7A7F87), 7);
    capsule(b, {0.18f, -0.16f}, {-0.3f, -0.05f}, 0.045f, hex(0xB0B6BE), 8);
    capsule(b, {-0.3f, -0.05f}, {-0.82f, 0.2f}, 0.06f, hex(0xC9CED4), 8, 0.075f);
    disc(b, {-0.84f, 0.21f}, 0.05f, hex(0x2A2A2A), 8);
    // frame tubes
    capsule(b, G.steeringHead, {0.16f, -0.22f}, 0.045f, dark, 9);
    capsule(b, G.steeringHead, {-0.3f, 0.22f}, 0.04f, dark, 9);
    capsule(b, {-0.3f, 0.22f}, G.swingPivot, 0.04f, dark, 9);
    // tank, side panel, seat and fenders by shape
    float tankTop = L.shape == 2 ? 0.34f : L.shape == 3 ? 0.38f : 0.44f;
    polygon(b, {{0.02f, 0.18f}, {0.46f, 0.3f}, {0.40f, tankTop}, {0.12f, tankTop + 0.03f}, {-0.06f, 0.34f}}, frame, 11);
    polygon(b, {{0.1f, 0.28f}, {0.36f, 0.34f}, {0.33f, tankTop - 0.03f}, {0.14f, tankTop - 0.02f}}, shade(frame, 1.3f),
            12);
    float seatBack = L.shape == 3 ? -0.62f : -0.78f;
    polygon(b, {{-0.06f, 0.36f}, {0.06f, 0.4f}, {-0.1f, 0.46f}, {seatBack, 0.44f}, {seatBack - 0.02f, 0.38f}}, L.seat,
            12);
    // side number panel under the seat
    polygon(b, {{-0.62f, 0.36f}, {-0.1f, 0.34f}, {-0.16f, 0.12f}, {-0.5f, 0.2f}}, L.accent, 11);
    polygon(b, {{-0.56f, 0.33f}, {-0.18f, 0.31f}, {-0.21f, 0.19f}, {-0.48f, 0.23f}}, frame, 12);
    // rear fender sweeping up
    float tail = L.shape == 1 ? 0.62f : L.shape == 2 ? 0.42f : 0.5f;
    polygon(b, {{-0.5f, 0.34f}, {-0.7f, 0.4f}, {-1.12f, tail}, {-1.1f, tail - 0.07f}, {-0.68f, 0.3f}}, frame, 11);
    // front fender over the front wheel
    glm::vec2 fa = G.frontAxle;
    // Heights count from the top of the wheel, so the fender fits any radius. The default wheel's
    // top is at -0.34 + 0.42 = 0.08, which puts the fender around 0.38 for shape 1 and 0.20 for
    // shape 0.
    float fy = L.shape == 1 ? 0.3f : 0.12f;
    polygon(b,
            {{fa.x - 0.32f, fa.y + G.wheelRadius + fy - 0.02f},
             {fa.x + 0.1f, fa.y + G.wheelRadius + fy + 0.04f},
             {fa.x + 0.42f, fa.y + G.wheelRadius + fy - 0.06f},
             {fa.x + 0.38f, fa.y + G.wheelRadius + fy - 0.11f},
             {fa.x + 0.05f, fa.y + G.wheelRadius + fy - 0.04f},
             {fa.x - 0.3f, fa.y + G.wheelRadius + fy - 0.08f}},
            frame, 11);
    // handlebar and grip
    capsule(b, G.steeringHead, G.grip, 0.028f, hex(0x3A3D42), 12);
    capsule(b, G.grip, G.grip + glm::vec2(-0.08f, 0.01f), 0.035f, black, 13);
    // number plate at the front
    eng::SceneObject* plate = child(b, "NumberPlate", G.steeringHead + glm::vec2(0.1f, 0.12f), -12.0f);
    auto* sr = plate->add<eng::SpriteRenderer>();
    sr->sprite = plateSprite(L);
    sr->size = {0.26f, 0.3f};
    sr->order = 13;

    // Rider, dummy and dirt spray.
    const RiderLook look = riderLook(i);
    P.rider = buildRider(root, look, G.seat + glm::vec2(0.0f, 0.12f), G.grip, G.peg);
    P.dummy = buildCrashDummy(root, look, G.seat + glm::vec2(0, 0.2f));
    // Sits just behind the axle, 0.05 above the tyre's lowest point. Left active, it would stream
    // from the start.
    P.dirtSpray = buildDirtSpray(root, G.rearAxle + glm::vec2(-0.1f, -G.wheelRadius + 0.05f));
    P.dirtSpray->setActive(false);
    return P;
}

}  // namespace art
