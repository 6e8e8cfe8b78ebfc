#include "audio/EngineSound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bike/DirtBikeController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Engine.h"

namespace {
// Every engine sound that is on, so that riders can tell which of them are nearest the player.
std::vector<eng::Handle<EngineSound>>& live() {
    static std::vector<eng::Handle<EngineSound>> sounds;
    return sounds;
}
// Counts changes to the live sounds, so that a ranking made before one is made again.
uint64_t& liveChanges() {
    static uint64_t n = 0;
    return n;
}

// The computer riders' distances to the player's bike, measured once a frame for every engine
// sound (the bikes move in the physics steps, not between the frame steps of their sounds).
struct Ranking {
    uint64_t frame = ~uint64_t(0), changes = ~uint64_t(0);
    bool hasPlayer = false;
    glm::vec3 player{0.0f};
    std::vector<std::pair<const EngineSound*, float>> riders;  // live order
};
Ranking& ranking() {
    static Ranking r;
    return r;
}
// The bike's top speed on the ground, units/s: full revs.
constexpr float kTopSpeed = 18;
}  // namespace

EngineSound::EngineSound(const EngineSound& o)
    : Behaviour(o), clip(o.clip), idlePitch(o.idlePitch), fullPitch(o.fullPitch), idleVolume(o.idleVolume),
      fullVolume(o.fullVolume), riderVolume(o.riderVolume), riderFalloff(o.riderFalloff) {}

eng::AudioSource* EngineSound::voice() const { return voice_.get(); }

DirtBikeController* EngineSound::bike() const {
    // Behaviours are only ever appended, so the first live controller stays the first while it lives.
    if (auto* b = bike_.get()) return b;
    bike_.reset(object().get<DirtBikeController>());
    return bike_.get();
}

eng::SoundPlayer& EngineSound::player() {
    if (auto* p = player_.get()) return *p;
    auto& p = eng::SoundPlayer::looping();
    player_.reset(&p);
    return p;
}

void EngineSound::inspect(eng::Inspector& in) {
    in("clip", clip);
    in("idlePitch", idlePitch);
    in("fullPitch", fullPitch);
    in("idleVolume", idleVolume);
    in("fullVolume", fullVolume);
    in("riderVolume", riderVolume);
    in("riderFalloff", riderFalloff);
    in.readOnly("revs", eng::Value(revs));
    in.readOnly("pitch", eng::Value(pitch));
    in.readOnly("volume", eng::Value(volume));
}

float EngineSound::targetRevs(const DirtBikeController& bike) const {
    const float throttle = std::min(1.0f, std::abs(bike._vertical));
    const auto* rear = bike.backwheel.get();
    const float wheel = rear ? std::abs(rear->angularVelocity()) * 0.0174533f * bike.wheelradius / kTopSpeed : 0.0f;
    if (!bike.rayHit_back) return std::min(1.1f, std::max(wheel, throttle));
    // On the ground the wheel holds the engine; off the throttle it runs slower (the clutch slips),
    // and the throttle adds the load on top.
    return std::min(1.1f, wheel * (0.6f + 0.4f * throttle) + 0.25f * throttle * (1.0f - std::min(1.0f, wheel)));
}

const std::vector<std::pair<const EngineSound*, float>>* EngineSound::riderDistances() const {
    Ranking& r = ranking();
    const uint64_t frame = eng::engine().time().frameCount();
    if (r.frame != frame || r.changes != liveChanges()) {
        r.frame = frame;
        r.changes = liveChanges();
        const DirtBikeController* player = nullptr;
        for (auto& h : live())
            if (auto* s = h.get())
                if (auto* c = s->bike(); c && c->controltype == DirtBikeController::controlType::PLAYER) player = c;
        r.hasPlayer = player != nullptr;
        r.riders.clear();
        if (player) {
            const glm::vec3 at = r.player = player->object().position();
            for (auto& h : live()) {
                auto* s = h.get();
                auto* c = s ? s->bike() : nullptr;
                if (!c || c->controltype == DirtBikeController::controlType::PLAYER) continue;
                r.riders.emplace_back(s, glm::length(glm::vec2(c->object().position()) - glm::vec2(at)));
            }
        }
    }
    return r.hasPlayer ? &r.riders : nullptr;
}

float EngineSound::riderFactor() const {
    const auto* riders = riderDistances();
    if (!riders) return 0;
    auto self = std::find_if(riders->begin(), riders->end(), [this](auto& e) { return e.first == this; });
    const float d = self != riders->end() ? self->second
                                          : glm::length(glm::vec2(object().position()) - glm::vec2(ranking().player));
    int nearer = 0;
    for (auto& [s, dist] : *riders) nearer += s != this && dist < d;
    if (nearer >= kAudibleRiders) return 0;
    const float x = d / std::max(0.01f, riderFalloff);
    return riderVolume / (1.0f + x * x);
}

void EngineSound::onFrame() {
    auto* bike = this->bike();
    if (!bike || !clip) return;
    auto& e = eng::engine();
    if (!voice_) {
        std::erase_if(live(), [](auto& h) { return !h; });
        live().emplace_back(this);
        ++liveChanges();
        voice_ = player().playLoop(clip, 0);
        if (!voice_) return;
    }
    const float dt = float(e.time().deltaTime());
    const bool grounded = bool(bike->rayHit_back);
    // Touching down loads the engine: the revs drop to what the ground allows at once.
    const float target = targetRevs(*bike);
    if (grounded && !wasGrounded_) revs = std::min(revs, target);
    wasGrounded_ = grounded;
    const float rate = target > revs ? 7.0f : 3.5f;  // revs climb quicker than they die away
    revs += (target - revs) * (1.0f - std::exp(-rate * dt));

    const double scale = e.time().timeScale();
    const bool wrecked = bike->bikeBody && !bike->bikeBody->activeSelf();
    const float throttle = std::min(1.0f, std::abs(bike->_vertical));
    float gain = idleVolume + (fullVolume - idleVolume) * std::clamp(std::max(throttle, revs), 0.0f, 1.0f);
    if (bike->controltype != DirtBikeController::controlType::PLAYER) gain *= riderFactor();
    if (wrecked || scale <= 0) gain = 0;
    volume = gain * player().volume();
    pitch = (idlePitch + (fullPitch - idlePitch) * revs) * float(std::sqrt(std::clamp(scale, 0.25, 1.0)));
    // The audio module hands both to the voice at the end of the frame.
    if (auto* v = voice_.get()) {
        v->volume = volume;
        v->pitch = pitch;
    }
}

void EngineSound::stopVoice() {
    if (auto* v = voice_.get()) v->stop();
    voice_.reset();
    std::erase_if(live(), [this](auto& h) { return !h || h.get() == this; });
    ++liveChanges();
}

void EngineSound::onDeactivate() { stopVoice(); }

void EngineSound::onDestroy() { stopVoice(); }
