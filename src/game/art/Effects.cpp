/*
 * Turns fixed numbers into particle effects. Each builder makes one named child under the given
 * parent, adds one or more ParticleEmitter components, sets their fields and returns the child, so
 * a caller switches or moves the whole effect through that object. No state is shared between
 * calls, and fields left unset keep the emitter's defaults.
 */
#include "game/art/Effects.h"

#include "engine/render/ParticleEmitter.h"
#include "game/art/Painter.h"
#include "game/art/Shapes.h"

namespace art {

using eng::Color;

eng::SceneObject* buildDirtSpray(eng::SceneObject& parent, glm::vec2 at, Color dirt) {
    eng::SceneObject* o = child(parent, "DirtSpray", at);
    auto* e = o->add<eng::ParticleEmitter>();
    // Angles are in degrees counter-clockwise from +x, so 150 throws the dirt up and backwards for
    // a bike facing +x, and the negative gravity pulls it down again.
    e->rate = 45;
    e->lifetime = 0.45f;
    e->angle = 150;
    e->spread = 22;
    e->speedMin = 2.5f;
    e->speedMax = 5.0f;
    e->gravity = {0, -9};
    e->sizeStart = 0.14f;
    e->sizeEnd = 0.05f;
    e->colorStart = dirt;
    // Same colour at zero alpha, so the dirt fades without changing hue.
    e->colorEnd = dirt.withAlpha(0.0f);
    e->order = 2;
    return o;
}

eng::SceneObject* buildExplosion(eng::SceneObject& parent, glm::vec2 at) {
    eng::SceneObject* o = child(parent, "Explosion", at);
    auto* burst = o->add<eng::ParticleEmitter>();
    burst->looping = false;
    burst->duration = 0.1f;
    // With a rate of 0 the 40 particles of the burst are all this emitter gives; drag, not
    // gravity, shapes their flight.
    burst->rate = 0;
    burst->burst = 40;
    burst->lifetime = 0.5f;
    burst->spread = 180;
    burst->speedMin = 2;
    burst->speedMax = 6;
    burst->gravity = {0, 0};
    burst->drag = 3;
    burst->sizeStart = 0.5f;
    burst->sizeEnd = 0.1f;
    burst->colorStart = hex(0xFFF3B0);
    burst->colorEnd = hex(0xF77F00, 0.0f);
    burst->order = 40;
    auto* flame = o->add<eng::ParticleEmitter>();
    flame->rate = 40;
    flame->lifetime = 0.7f;
    flame->angle = 90;
    flame->spread = 18;
    flame->speedMin = 1;
    flame->speedMax = 2.2f;
    // Positive gravity speeds the flames upwards while they shrink and turn from amber to clear
    // grey. Order 39 puts them just under the burst's 40.
    flame->gravity = {0, 1.5f};
    flame->area = {0.25f, 0.05f};
    flame->sizeStart = 0.4f;
    flame->sizeEnd = 0.12f;
    flame->colorStart = hex(0xFFB703);
    flame->colorEnd = hex(0x6C757D, 0.0f);
    flame->order = 39;
    return o;
}

eng::SceneObject* buildSnowfall(eng::SceneObject& parent, glm::vec2 at, glm::vec2 halfArea) {
    eng::SceneObject* o = child(parent, "SnowFall", at);
    auto* e = o->add<eng::ParticleEmitter>();
    e->rate = 60;
    e->lifetime = 6;
    e->lifetimeJitter = 0.2f;
    e->angle = 250;
    e->spread = 15;
    e->speedMin = 1.2f;
    e->speedMax = 2.2f;
    e->gravity = {0, -0.2f};
    e->area = halfArea;
    e->sizeStart = 0.14f;
    e->sizeEnd = 0.12f;
    e->colorStart = Color(1, 1, 1, 0.95f);
    e->colorEnd = Color(1, 1, 1, 0.0f);
    // 60 flakes a second living about 6 seconds make roughly 360 at once, so raising rate or
    // lifetime much further runs into this cap.
    e->maxParticles = 500;
    e->fogged = false;
    e->order = 50;
    return o;
}

eng::SceneObject* buildCelebration(eng::SceneObject& parent, glm::vec2 at) {
    eng::SceneObject* o = child(parent, "Celebration", at);
    const unsigned colours[4] = {0xE63946, 0xFFD60A, 0x3A86FF, 0x52B788};
    for (int k = 0; k < 4; ++k) {
        // An emitter holds one start and end colour, hence one per confetti colour. Totals are
        // four times the numbers here: a burst of 25 gives 100 squares.
        auto* e = o->add<eng::ParticleEmitter>();
        e->rate = 14;
        e->burst = 25;
        e->lifetime = 2.2f;
        e->angle = 90;
        e->spread = 35;
        e->speedMin = 5;
        e->speedMax = 9;
        e->gravity = {0, -6};
        e->drag = 0.6f;
        e->squares = true;
        e->sizeStart = 0.22f;
        e->sizeEnd = 0.18f;
        e->colorStart = hex(colours[k]);
        e->colorEnd = hex(colours[k], 0.2f);
        e->order = 45;
    }
    return o;
}

}  // namespace art
