#pragma once
// Bursts and streams of small flat particles: flame and explosion, dirt spray, falling snow,
// celebration confetti. Draws come from the engine's random generator, so a seeded run repeats exactly.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace eng {

class ParticleEmitter : public Drawable {
    ENGINE_BEHAVIOUR(ParticleEmitter)
public:
    bool playOnActivate = true;
    /// Keeps emitting at `rate` until stopped; otherwise emits for `duration` seconds.
    bool looping = true;
    float duration = 1.0f;
    /// Particles per second while emitting.
    float rate = 20.0f;
    /// Particles emitted at once when playing starts.
    int burst = 0;
    float lifetime = 1.0f;
    /// Each particle's life varies by up to this fraction.
    float lifetimeJitter = 0.3f;
    /// Emission direction in degrees (0 = +x, 90 = +y) and the spread around it.
    float angle = 90.0f;
    float spread = 30.0f;
    float speedMin = 1.0f;
    float speedMax = 2.0f;
    glm::vec2 gravity{0.0f, -2.0f};
    /// Fraction of speed lost per second.
    float drag = 0.0f;
    /// Spawn area around the object's origin (half sizes).
    glm::vec2 area{0.0f, 0.0f};
    float sizeStart = 0.2f;
    float sizeEnd = 0.05f;
    Color colorStart = Color::white();
    Color colorEnd = Color(1, 1, 1, 0);
    /// Squares that spin (confetti) instead of discs.
    bool squares = false;
    /// Particles keep their world place when the emitter moves.
    bool worldSpace = true;
    int maxParticles = 400;
    /// Uses unscaled time (effects that must run through slow motion).
    bool unscaledTime = false;

    void play();
    void stop();
    /// Emits `n` particles now.
    void emit(int n);
    void clear() { particles_.clear(); }
    size_t particleCount() const { return particles_.size(); }
    bool playing() const { return playing_; }
    /// Advances by `dt` seconds (the frame step does this with game time).
    void simulate(float dt);

    void onFrame() override;
    void draw(DrawContext& dc) override;
    void inspect(Inspector& in) override;

protected:
    void activated() override;
    void deactivated() override;

private:
    struct Particle {
        glm::vec3 pos;
        glm::vec2 vel;
        float age, life, spin, phase;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float carry_ = 0;
};

}  // namespace eng
