#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"

/// A burst of confetti on the interface: `Burst` throws `count` small pieces up and out from the
/// object's centre; they tumble, fall and fade out over `lifetime` seconds. The pieces are the
/// object's children, made on the first burst. Drawn only: its scatter comes from its own generator,
/// never from the game's random numbers, so a burst changes nothing in a race.
class ConfettiBurst : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ConfettiBurst)
public:
    int count = 48;
    float lifetime = 2.2f;
    /// Launch speed range, design units per second, and the pull down.
    float minSpeed = 380, maxSpeed = 820, gravity = 900;
    eng::SpriteRef sprite;
    std::vector<eng::Color> colors;

    /// Throws a fresh burst (pieces still flying start over).
    void Burst();
    void onFrame() override;

    /// Pieces still in the air.
    int flying() const;
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<ConfettiBurst>& t) { t.op("Burst", &ConfettiBurst::Burst); }

private:
    struct Piece {
        eng::Handle<eng::SceneObject> object;
        float x = 0, y = 0, vx = 0, vy = 0, angle = 0, spin = 0, age = 0;
    };
    float next();  // 0..1, from the burst's own generator
    std::vector<Piece> pieces_;
    uint32_t seed_ = 0x2545F491u;
    float age_ = 0;
};
