#include "game/art/Rider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/art/Painter.h"
#include "game/art/Shapes.h"

namespace art {

namespace {

float angleOf(glm::vec2 d) { return glm::degrees(std::atan2(d.y, d.x)); }

// Two-bone chain from a to a target: world angles (degrees) of both bones; `bend` +1 bends the
// middle joint counter-clockwise of the straight line.
std::pair<float, float> twoBone(glm::vec2 a, glm::vec2 target, float l1, float l2, float bend) {
    glm::vec2 d = target - a;
    // Keeps the triangle solvable: a target out of reach gives an almost straight limb that stops
    // short, and a target on the start point does not divide by zero.
    float dist = std::clamp(glm::length(d), 1e-3f, l1 + l2 - 1e-3f);
    float base = std::atan2(d.y, d.x);
    float cosA = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0f, 1.0f);
    float a1 = base + bend * std::acos(cosA);
    glm::vec2 mid = a + glm::vec2(std::cos(a1), std::sin(a1)) * l1;
    return {glm::degrees(a1), angleOf(target - mid)};
}

// Bones run along local +x from their origin, so the next joint attaches at {len, 0}.
void bone(eng::SceneObject& o, float len, float r0, float r1, eng::Color c, int order) {
    capsule(o, {0, 0}, {len, 0}, r0, c, order, r1);
}
}  // namespace

RiderLook riderLook(int i) {
    static const unsigned jersey[10] = {0xE63946, 0xF77F00, 0xFCBF49, 0x52B788, 0x2A9D8F,
                                        0x3A86FF, 0x8338EC, 0xFF5D8F, 0x495057, 0xFFB703};
    static const unsigned helmet[10] = {0xFFFFFF, 0x222831, 0x1D3557, 0xFFFFFF, 0xE9C46A,
                                        0xFFFFFF, 0xFFBE0B, 0x2B2D42, 0xF8F9FA, 0xE63946};
    // Wraps any index into 0..9, negatives included: 12 becomes 2 and -1 becomes 9.
    i = ((i % 10) + 10) % 10;
    RiderLook l;
    l.jersey = hex(jersey[i]);
    l.pants = shade(hex(jersey[i]), 0.45f);
    l.helmet = hex(helmet[i]);
    l.accent = hex(jersey[i]);
    l.visor = hex(0x14213D);
    l.boots = hex(0x2B2D42);
    l.gloves = hex(0x1B1B1B);
    return l;
}

RiderParts buildRider(eng::SceneObject& parent, const RiderLook& L, glm::vec2 hips, glm::vec2 grip, glm::vec2 peg,
                      int o, const char* name) {
    RiderBones B;
    RiderParts P;
    P.root = child(parent, name, hips);
    // Torso leans toward the bars; the shoulder sits at its end.
    float torsoAngle = 68.0f;
    P.torso = child(*P.root, "Torso", {0, 0}, torsoAngle);
    bone(*P.torso, B.torso, 0.15f, 0.13f, L.jersey, o + 4);
    // jersey number panel and a darker back stripe
    capsule(*P.torso, {0.08f, -0.07f}, {B.torso - 0.1f, -0.07f}, 0.05f, shade(L.jersey, 0.8f), o + 5);
    glm::vec2 shoulder =
        hips + glm::vec2(std::cos(glm::radians(torsoAngle)), std::sin(glm::radians(torsoAngle))) * B.torso;

    P.head = child(*P.torso, "Head", {B.torso + 0.1f, 0.0f}, -torsoAngle);
    disc(*P.head, {0, 0.02f}, 0.17f, L.helmet, o + 8);
    polygon(*P.head, {{0.02f, -0.04f}, {0.2f, -0.02f}, {0.22f, -0.14f}, {0.06f, -0.17f}}, L.helmet, o + 8);  // chin bar
    polygon(*P.head, {{0.04f, 0.03f}, {0.17f, 0.06f}, {0.19f, -0.04f}, {0.05f, -0.06f}}, L.visor, o + 9);
    polygon(*P.head, {{-0.06f, 0.15f}, {0.24f, 0.12f}, {0.22f, 0.07f}, {-0.02f, 0.09f}}, L.accent, o + 9);  // peak
    capsule(*P.head, {-0.14f, 0.02f}, {-0.02f, 0.16f}, 0.035f, L.accent, o + 9);

    // Arms: from the shoulder to the grip, elbows bent down and back.
    auto arm = [&](const char* up, const char* fore, float depthShade, int ord, eng::SceneObject*& u,
                   eng::SceneObject*& f) {
        auto [a1, a2] = twoBone(shoulder, grip, B.upperArm, B.foreArm, -1.0f);
        u = child(*P.torso, up, {B.torso - 0.04f, 0}, a1 - torsoAngle);
        bone(*u, B.upperArm, 0.075f, 0.065f, shade(L.jersey, depthShade), ord);
        f = child(*u, fore, {B.upperArm, 0}, a2 - a1);
        bone(*f, B.foreArm, 0.062f, 0.055f, shade(L.jersey, depthShade), ord);
        disc(*f, {B.foreArm, 0}, 0.065f, L.gloves, ord + 1);
    };
    arm("UpperArmFar", "ForeArmFar", 0.7f, o - 15, P.upperArmFar, P.foreArmFar);
    arm("UpperArmNear", "ForeArmNear", 1.0f, o + 10, P.upperArmNear, P.foreArmNear);

    // Legs: from the hips to the pegs, knees forward and up.
    auto leg = [&](const char* th, const char* sh, float depthShade, int ord, eng::SceneObject*& t,
                   eng::SceneObject*& s) {
        auto [a1, a2] = twoBone(hips, peg, B.thigh, B.shin, 1.0f);
        t = child(*P.root, th, {0, 0}, a1);
        bone(*t, B.thigh, 0.1f, 0.085f, shade(L.pants, depthShade), ord);
        s = child(*t, sh, {B.thigh, 0}, a2 - a1);
        bone(*s, B.shin, 0.08f, 0.07f, shade(L.pants, depthShade), ord);
        // knee guard and boot
        disc(*s, {0.02f, 0}, 0.085f, shade(L.accent, depthShade * 0.9f), ord + 1);
        eng::SceneObject* boot = child(*s, "Boot", {B.shin, 0}, -a2);
        polygon(*boot, {{-0.08f, 0.08f}, {0.06f, 0.06f}, {0.17f, -0.02f}, {0.17f, -0.07f}, {-0.09f, -0.07f}},
                shade(L.boots, depthShade), ord + 1);
    };
    leg("ThighFar", "ShinFar", 0.7f, o - 15, P.thighFar, P.shinFar);
    leg("ThighNear", "ShinNear", 1.0f, o + 6, P.thighNear, P.shinNear);
    return P;
}

RiderParts buildCrashDummy(eng::SceneObject& parent, const RiderLook& look, glm::vec2 at) {
    // The rider thrown off keeps his own kit, so the player still knows whose wreck it is. Sprawled:
    // hands and feet thrown out.
    RiderParts P =
        buildRider(parent, look, at, at + glm::vec2(0.55f, 0.1f), at + glm::vec2(0.6f, -0.45f), 20, "CrashDummy");
    P.root->setLocalEulerAngles({0, 0, -35});
    P.root->setActive(false);
    return P;
}

}  // namespace art
