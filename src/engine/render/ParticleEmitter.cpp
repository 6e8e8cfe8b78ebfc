/*
 * Spawns, moves and draws short-lived flat particles, all held in one vector. Each frame onFrame()
 * picks the clock and calls simulate(), which ages and moves particles, removes dead ones and then
 * emits new ones; draw() later builds one mesh from whatever is alive. Positions are stored in
 * world or local space according to worldSpace, and emit() and draw() must agree on that choice.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/PoseBlend.h"

namespace eng {

namespace {
constexpr float kDeg = 0.0174532925f;
Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleEmitter::activated() {
    if (playOnActivate) play();
}

// Live particles vanish at once here, whereas stop() only ends emission and lets them live out
// their time.
void ParticleEmitter::deactivated() {
    playing_ = false;
    particles_.clear();
}

// Restarts the clock and the fractional count but keeps particles already in flight; the burst is
// added to them.
void ParticleEmitter::play() {
    playing_ = true;
    elapsed_ = 0;
    carry_ = 0;
    if (burst > 0) emit(burst);
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::emit(int n) {
    if (!owner()) return;
    Random& rnd = Engine::current().random();
    // From where the emitter is drawn (a wheel between two physics steps).
    glm::vec3 origin = worldSpace ? PoseBlend::drawnPosition(object()) : glm::vec3(0.0f);
    // World-space particles skip the object's matrix when drawn, so its scale is applied to the
    // spawn area here. Local ones get it from the matrix in draw().
    glm::vec3 scale = worldSpace ? object().lossyScale() : glm::vec3(1.0f);
    // Particles beyond the cap are dropped, not saved for a later frame.
    for (int i = 0; i < n && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float ox = area.x > 0 ? rnd.range(-area.x, area.x) : 0.0f;
        float oy = area.y > 0 ? rnd.range(-area.y, area.y) : 0.0f;
        p.pos = origin + glm::vec3(ox * scale.x, oy * scale.y, 0.0f);
        float a = (angle + rnd.range(-spread, spread)) * kDeg;
        float s = rnd.range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
        p.vel = glm::vec2(std::cos(a), std::sin(a)) * s;
        p.age = 0;
        // The floor keeps life above zero, since draw() divides by it. A lifetime of 1 with jitter
        // 0.2 gives 0.8 to 1.2 seconds.
        p.life = std::max(0.05f, lifetime * (1.0f + rnd.range(-lifetimeJitter, lifetimeJitter)));
        p.spin = rnd.range(-360.0f, 360.0f);
        p.phase = rnd.range(0.0f, 6.2831853f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.vel += gravity * dt;
        // Without the clamp a long frame would reverse the motion: drag 5 over 0.25 s gives 1 -
        // 1.25 = -0.25, which becomes 0.
        if (drag > 0) p.vel *= std::max(0.0f, 1.0f - drag * dt);
        p.pos += glm::vec3(p.vel * dt, 0.0f);
    }
    // Removing the dead before emitting frees their room under maxParticles for this frame's new
    // ones.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles_.end());
    if (!playing_) return;
    elapsed_ += dt;
    if (!looping && elapsed_ > duration) {
        playing_ = false;
        return;
    }
    // Carries the fraction between frames so that low rates still emit. At rate 10 and dt 0.25 the
    // sum is 2.5: two come out now, and the 0.5 left makes three next time.
    carry_ += rate * dt;
    int n = int(carry_);
    carry_ -= float(n);
    emit(n);
}

void ParticleEmitter::onFrame() {
    auto& t = Engine::current().time();
    simulate(float(unscaledTime ? t.unscaledDeltaTime() : t.deltaTime()));
}

void ParticleEmitter::draw(DrawContext& dc) {
    if (particles_.empty()) return;
    std::vector<glm::vec3> pos;
    std::vector<uint32_t> cols;
    std::vector<int> idx;
    const int sides = squares ? 4 : 6;
    pos.reserve(particles_.size() * size_t(sides + 1));
    // The depth of the object's origin serves every particle, so fog tints the whole emitter
    // evenly.
    float depth = dc.viewDepth(glm::vec3(dc.model(object())[3]));
    for (const auto& p : particles_) {
        float t = p.age / p.life;
        float r = (sizeStart + (sizeEnd - sizeStart) * t) * 0.5f;
        if (r <= 0) continue;
        uint32_t c = dc.shade(mix(colorStart, colorEnd, t), depth, fogged);
        int base = int(pos.size());
        float rot = squares ? (p.phase + p.spin * kDeg * p.age) : 0.0f;
        pos.push_back(p.pos);
        cols.push_back(c);
        for (int k = 0; k < sides; ++k) {
            float a = rot + 6.2831853f * float(k) / float(sides);
            // Square corners run round an ellipse 0.6 as high as it is wide, so a spinning piece
            // changes shape as it turns.
            float sx = squares ? r : r, sy = squares ? r * 0.6f : r;
            pos.push_back(p.pos + glm::vec3(std::cos(a) * sx, std::sin(a) * sy, 0.0f));
            cols.push_back(c);
            // A fan around the centre vertex at base; the modulo closes it. With six sides, k = 5
            // joins corner base + 6 back to base + 1.
            idx.insert(idx.end(), {base, base + 1 + k, base + 1 + (k + 1) % sides});
        }
    }
    // World-space positions need only the camera's matrix, so the model is the identity; using the
    // object's would move them twice.
    glm::mat4 m = worldSpace ? dc.mvp(glm::mat4(1.0f)) : dc.mvp(object());
    dc.localTriangles(m, pos.data(), cols.data(), nullptr, pos.size(), idx.data(), idx.size());
}

void ParticleEmitter::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("playOnActivate", playOnActivate);
    in("looping", looping);
    in("duration", duration);
    in("rate", rate);
    in("burst", burst);
    in("lifetime", lifetime);
    in("lifetimeJitter", lifetimeJitter);
    in("angle", angle);
    in("spread", spread);
    in("speedMin", speedMin);
    in("speedMax", speedMax);
    in("gravity", gravity);
    in("drag", drag);
    in("area", area);
    in("sizeStart", sizeStart);
    in("sizeEnd", sizeEnd);
    in("colorStart", colorStart);
    in("colorEnd", colorEnd);
    in("squares", squares);
    in("worldSpace", worldSpace);
    in("maxParticles", maxParticles);
    in("unscaledTime", unscaledTime);
    in.readOnly("particleCount", Value(int64_t(particles_.size())));
}

}  // namespace eng
