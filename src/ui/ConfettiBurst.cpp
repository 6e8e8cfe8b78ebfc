/*
 * Simulates confetti on a pool of child objects that later bursts reuse. Burst tops up the pool,
 * resets each piece's motion and activates it; onFrame then moves and fades the pieces and
 * switches them off when lifetime is reached.
 */
#include "ui/ConfettiBurst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

float ConfettiBurst::next() {
    // A zero state would stay zero forever, so the seed must start nonzero.
    seed_ ^= seed_ << 13, seed_ ^= seed_ >> 17, seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, which keeps the result below 1.
    return float(seed_ >> 8) / float(1u << 24);
}

void ConfettiBurst::Burst() {
    auto& w = *object().world();
    while (int(pieces_.size()) < count) {
        auto* o = w.create("Piece" + std::to_string(pieces_.size()), &object());
        auto* r = o->add<eng::UIRect>();
        r->size = {14, 9};
        auto* img = o->add<eng::Image>();
        img->sprite = sprite;
        img->raycastTarget = false;
        pieces_.push_back({o});
    }
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        // Up and out in a fan of 150 degrees, a little of each colour.
        const float a = 0.2617994f + next() * 2.6179939f, speed = minSpeed + next() * (maxSpeed - minSpeed);
        // Keeps the object handle and resets the rest; spin falls between -450 and 450 degrees per
        // second.
        p = {p.object, 0, 0, std::cos(a) * speed, std::sin(a) * speed, next() * 360, (next() - 0.5f) * 900, 0};
        if (auto* o = p.object.get()) {
            o->setActive(true);
            if (auto* img = o->get<eng::Image>(); img && !colors.empty()) img->color = colors[i % colors.size()];
        }
    }
    age_ = 0;
}

void ConfettiBurst::onFrame() {
    if (pieces_.empty() || age_ > lifetime) return;
    const float dt = float(eng::engine().time().unscaledDeltaTime());
    age_ += dt;
    for (Piece& p : pieces_) {
        auto* o = p.object.get();
        if (!o) continue;
        p.age += dt;
        p.vy -= gravity * dt;
        // The floor of 0 keeps a frame longer than about 0.83 s from reversing the piece.
        p.vx *= std::max(0.0f, 1.0f - 1.2f * dt);  // air slows the spread
        p.x += p.vx * dt, p.y += p.vy * dt, p.angle += p.spin * dt;
        o->setLocalPosition({p.x, p.y, 0});
        o->setLocalEulerAngles({0, 0, p.angle});
        // A tumbling piece shows its edge now and then.
        o->setLocalScale({1, std::fabs(std::cos(p.angle * 0.0349f)) * 0.8f + 0.2f, 1});
        const float left = 1.0f - p.age / lifetime;
        // Opaque until a third of the lifetime is left, then linear: left = 0.2 gives alpha 0.6.
        if (auto* img = o->get<eng::Image>()) img->color.a = std::clamp(left * 3.0f, 0.0f, 1.0f);
        if (left <= 0) o->setActive(false);
    }
}

int ConfettiBurst::flying() const {
    return int(std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) {
        const auto* o = p.object.get();
        return o && o->activeSelf();
    }));
}

void ConfettiBurst::inspect(eng::Inspector& in) {
    in("count", count);
    in("lifetime", lifetime);
    in("minSpeed", minSpeed);
    in("maxSpeed", maxSpeed);
    in("gravity", gravity);
    in.readOnly("sprite", sprite ? eng::Value(sprite->name) : eng::Value());
    in("colors", colors);
    in.readOnly("flying", eng::Value(int64_t(flying())));
}
