/*
 * Maps between world points and screen pixels through a view and a projection derived on each call
 * from the object's pose, the camera's fields and the current screen size. Both directions take
 * their extents from the same growth factor, so picking agrees with drawing on narrow viewports.
 * Cameras also enter and leave a process-wide list as they activate and deactivate, which is
 * filtered by world and sorted when a drawing order is asked for.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace eng {

float Camera::aspect() const {
    float w = float(Screen::width()) * viewport.w, h = float(Screen::height()) * viewport.h;
    return h > 0 ? w / h : 1.0f;
}

float Camera::heightGrowth() const {
    const float a = aspect();
    // With keepWidthBelowAspect 1 and an aspect of 0.5 the factor is 2: a half height of 5 becomes
    // 10, and the half width stays 10 * 0.5 = 5, as at aspect 1.
    return keepWidthBelowAspect > 0 && a > 0 && a < keepWidthBelowAspect ? keepWidthBelowAspect / a : 1.0f;
}

// The growth multiplies the tangent, not the angle, because the visible extent at a given depth is
// proportional to the tangent.
float Camera::shownTanHalfFov() const { return std::tan(glm::radians(fieldOfView) * 0.5f) * heightGrowth(); }

glm::mat4 Camera::viewMatrix() const {
    glm::vec3 pos = object().position();
    glm::quat rot = object().rotation();
    return glm::lookAtLH(pos, pos + rot * glm::vec3(0, 0, 1), rot * glm::vec3(0, 1, 0));
}

glm::mat4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        const float s = shownOrthographicSize();
        return glm::orthoLH_NO(-s * a, s * a, -s, s, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(2.0f * std::atan(shownTanHalfFov()), a, nearClip, farClip);
}

glm::vec3 ScreenProjection::toScreen(const glm::vec3& world) const {
    glm::vec4 v = view * glm::vec4(world, 1.0f);
    glm::vec4 clip = projection * v;
    float cw = orthographic ? 1.0f : clip.w;
    // A point in the camera's own plane has w near 0; the clamp avoids dividing by zero and keeps
    // the sign, so points just behind stay mirrored as other points behind are.
    if (std::fabs(cw) < 1e-6f) cw = cw < 0 ? -1e-6f : 1e-6f;
    glm::vec2 ndc(clip.x / cw, clip.y / cw);
    // Clip space has y up and pixels have y down, hence the minus: ndc y 1 lands on the viewport's
    // top edge, -1 on its bottom.
    return {x + (ndc.x * 0.5f + 0.5f) * w, y + (0.5f - ndc.y * 0.5f) * h, v.z};
}

ScreenProjection Camera::screenProjection() const {
    ScreenProjection p;
    p.view = viewMatrix();
    p.projection = projectionMatrix();
    p.orthographic = orthographic;
    p.x = viewport.x * float(Screen::width()), p.y = viewport.y * float(Screen::height());
    p.w = viewport.w * float(Screen::width()), p.h = viewport.h * float(Screen::height());
    return p;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const { return screenProjection().toScreen(world); }

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    float vx = viewport.x * float(Screen::width()), vy = viewport.y * float(Screen::height());
    float vw = viewport.w * float(Screen::width()), vh = viewport.h * float(Screen::height());
    // Undoes toScreen: in a viewport 800 pixels wide starting at 0, pixel 600 gives 0.75 * 2 - 1 =
    // 0.5. An empty viewport gives the centre.
    float nx = vw > 0 ? ((screen.x - vx) / vw) * 2.0f - 1.0f : 0.0f;
    float ny = vh > 0 ? 1.0f - ((screen.y - vy) / vh) * 2.0f : 0.0f;
    float a = aspect();
    glm::vec3 local;
    if (orthographic) {
        const float s = shownOrthographicSize();
        local = {nx * s * a, ny * s, screen.z};
    } else {
        float t = shownTanHalfFov();
        // At depth z the view's half height is z * t, so the offsets scale with depth.
        local = {nx * screen.z * t * a, ny * screen.z * t, screen.z};
    }
    return object().position() + object().rotation() * local;
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    Ray r;
    if (orthographic) {
        // Parallel rays differ in origin, not direction, so each starts at its own pixel's point
        // on the near plane.
        r.origin = screenToWorldPoint({screen.x, screen.y, nearClip});
        r.direction = glm::normalize(object().rotation() * glm::vec3(0, 0, 1));
    } else {
        r.origin = object().position();
        r.direction = glm::normalize(screenToWorldPoint({screen.x, screen.y, 1.0f}) - r.origin);
    }
    return r;
}

namespace {
// Cameras that are active and enabled, kept as they come and go: drawing and touch picking ask for
// them many times a frame, and a world search for them would walk every behaviour.
std::vector<Camera*>& activeCameras() {
    static std::vector<Camera*> list;
    return list;
}
uint64_t g_activations = 0;
}  // namespace

void Camera::onActivate() {
    // Each activation takes a higher number, so a camera activated again goes behind the others of
    // its depth.
    activation_ = ++g_activations;
    activeCameras().push_back(this);
}

void Camera::onDeactivate() {
    auto& l = activeCameras();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

std::vector<Camera*> Camera::allActive() {
    std::vector<Camera*> cams;
    // The list spans the worlds of every engine, so those outside the current one are dropped
    // here.
    for (Camera* c : activeCameras())
        if (c->isActiveAndEnabled() && c->owner() && c->owner()->world() == &Engine::current().world())
            cams.push_back(c);
    // std::sort does not keep the order of equal elements; the activation number settles ties.
    std::sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->activation_ < b->activation_;
    });
    return cams;
}

const std::vector<Camera*>& Camera::listedActive() { return activeCameras(); }

Camera* Camera::main() {
    if (auto* o = Engine::current().world().findWithTag("MainCamera"))
        if (auto* c = o->get<Camera>(); c && c->isActiveAndEnabled()) return c;
    // Without a usable tagged camera, the one with the lowest depth is taken, which is the first
    // drawn.
    auto all = allActive();
    return all.empty() ? nullptr : all.front();
}

void Camera::inspect(Inspector& in) {
    in("orthographic", orthographic);
    in("orthographicSize", orthographicSize);
    in("fieldOfView", fieldOfView);
    in("keepWidthBelowAspect", keepWidthBelowAspect);
    in("nearClip", nearClip);
    in("farClip", farClip);
    in("depth", depth);
    in("viewport", viewport);
    in("clearBackground", clearBackground);
    in("background", background);
    in("cullingMask", cullingMask);
}

}  // namespace eng
