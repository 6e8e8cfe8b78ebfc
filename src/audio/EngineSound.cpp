#include "audio/EngineSound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/HeardFrom.h"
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
    bool playerFinished = false;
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
    : Behaviour(o), clips(o.clips), firing(o.firing), idleFiring(o.idleFiring), fullFiring(o.fullFiring),
      gearTop(o.gearTop), idleVolume(o.idleVolume), fullVolume(o.fullVolume), riderVolume(o.riderVolume),
      riderFalloff(o.riderFalloff), panWidth(o.panWidth), maxPan(o.maxPan), finishFade(o.finishFade),
      wreckFade(o.wreckFade) {}

eng::AudioSource* EngineSound::voice(Layer layer) const {
    return layer >= 0 && layer < kLayers ? voices_[size_t(layer)].get() : nullptr;
}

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
    in("clips", clips);
    in("firing", firing);
    in("gearTop", gearTop);
    in("idleFiring", idleFiring);
    in("fullFiring", fullFiring);
    in("idleVolume", idleVolume);
    in("fullVolume", fullVolume);
    in("riderVolume", riderVolume);
    in("riderFalloff", riderFalloff);
    in("panWidth", panWidth);
    in("maxPan", maxPan);
    in("finishFade", finishFade);
    in("wreckFade", wreckFade);
    in.readOnly("revs", eng::Value(revs));
    in.readOnly("gear", eng::Value(gear));
    in.readOnly("fade", eng::Value(fade));
    in.readOnly("pan", eng::Value(pan));
    in.readOnly("volume", eng::Value(volume));
    in.readOnly("pitches", eng::ValueTraits<std::array<float, kLayers>>::get(pitches));
    in.readOnly("volumes", eng::ValueTraits<std::array<float, kLayers>>::get(volumes));
}

float EngineSound::targetRevs(const DirtBikeController& bike) {
    const float throttle = bike.reachedFinish ? 0.0f : std::min(1.0f, std::abs(bike._vertical));
    // Before the start and in the air the wheel does not hold the engine: it revs with the throttle.
    const float free = 0.08f + 0.92f * throttle;
    if (!bike.enableControlls && !bike.reachedFinish) return free;
    const auto* rear = bike.backwheel.get();
    const float wheel = rear ? std::abs(rear->angularVelocity()) * 0.0174533f * bike.wheelradius / kTopSpeed : 0.0f;
    if (!bike.rayHit_back) return std::min(1.1f, std::max(wheel, free));
    // A gear shifts up when it runs out of revs and down when the speed falls well into the gear below.
    while (gear + 1 < kGears && wheel > gearTop[size_t(gear)]) ++gear;
    while (gear > 0 && wheel < 0.8f * gearTop[size_t(gear - 1)]) --gear;
    const float bottom = gear == 0 ? 0.0f : 0.8f * gearTop[size_t(gear - 1)];
    const float top = gearTop[size_t(gear)];
    const float inGear = std::clamp((wheel - bottom) / std::max(0.01f, top - bottom), 0.0f, 1.1f);
    // The first gear starts from the idle; the others from where a shift into them lands.
    const float from = gear == 0 ? 0.0f : 0.35f;
    const float ground = from + (1.0f - from) * inGear;
    // The throttle loads the engine on top; a clutch slipping at a stop lets it rev a little.
    return std::min(1.1f, ground * (0.85f + 0.15f * throttle) + 0.2f * throttle * (1.0f - std::min(1.0f, wheel * 5)));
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
        r.playerFinished = player && player->reachedFinish;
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

bool EngineSound::playerFinished() { return ranking().hasPlayer && ranking().playerFinished; }

float EngineSound::riderFactor() const {
    const auto* riders = riderDistances();
    if (!riders || playerFinished()) return 0;
    auto self = std::find_if(riders->begin(), riders->end(), [this](auto& e) { return e.first == this; });
    const float d = self != riders->end() ? self->second
                                          : glm::length(glm::vec2(object().position()) - glm::vec2(ranking().player));
    int nearer = 0;
    for (auto& [s, dist] : *riders) nearer += s != this && dist < d;
    if (nearer >= kAudibleRiders) return 0;
    return riderVolume * HeardFrom::distanceGain(d, riderFalloff);
}

bool EngineSound::startVoices() {
    std::erase_if(live(), [](auto& h) { return !h; });
    live().emplace_back(this);
    ++liveChanges();
    for (size_t k = 0; k < kLayers; ++k) {
        voices_[k] = player().playLoop(clips[k], 0, eng::AudioGroup::Engine);
        if (!voices_[k]) {
            stopVoices();
            return false;
        }
    }
    return true;
}

void EngineSound::onFrame() {
    auto* bike = this->bike();
    if (!bike || std::any_of(clips.begin(), clips.end(), [](auto& c) { return !c; })) return;
    auto& e = eng::engine();
    if (!voices_[0] && !startVoices()) return;
    const float dt = float(e.time().deltaTime());
    const bool grounded = bool(bike->rayHit_back);
    // Touching down loads the engine: the revs drop to what the ground allows at once.
    const float target = targetRevs(*bike);
    if (grounded && !wasGrounded_) revs = std::min(revs, target);
    wasGrounded_ = grounded;
    // The revs climb quicker than they die away; a shift up drops them quicker still.
    const float rate = target > revs ? 7.0f : (revs - target > 0.2f ? 14.0f : 4.0f);
    revs += (target - revs) * (1.0f - std::exp(-rate * dt));

    // Fades run on the real clock: a wreck in slow motion goes quiet as quickly.
    const bool wrecked = bike->bikeBody && !bike->bikeBody->activeSelf();
    const bool over = bike->reachedFinish || playerFinished();
    const float realDt = float(e.time().unscaledDeltaTime());
    if (wrecked)
        fade = std::max(0.0f, fade - realDt / std::max(0.01f, wreckFade));
    else if (over)
        fade = std::max(0.0f, fade - realDt / std::max(0.01f, finishFade));
    else
        fade = std::min(1.0f, fade + realDt / 0.3f);

    const double scale = e.time().timeScale();
    const float throttle = bike->reachedFinish ? 0.0f : std::min(1.0f, std::abs(bike->_vertical));
    float gain = idleVolume + (fullVolume - idleVolume) * std::clamp(std::max(0.6f * throttle, revs), 0.0f, 1.0f);
    pan = 0;
    if (bike->controltype != DirtBikeController::controlType::PLAYER) {
        gain *= riderFactor();
        pan = HeardFrom::pan(object().position(), panWidth, maxPan);
    }
    if (scale <= 0) gain = 0;
    volume = gain * fade * player().volume();
    // The layers share the loudness by power (their loops are unrelated): idle alone at the bottom, the
    // high layer alone at the top, the low one between.
    const float idleShare = std::clamp(1.0f - revs / 0.3f, 0.0f, 1.0f);
    const float highShare = std::clamp((revs - 0.4f) / 0.45f, 0.0f, 1.0f);
    const std::array<float, kLayers> share{idleShare, std::max(0.0f, 1.0f - idleShare - highShare), highShare};
    const float slow = float(std::sqrt(std::clamp(scale, 0.25, 1.0)));
    const float firings = firingAt(revs);
    for (size_t k = 0; k < kLayers; ++k) {
        pitches[k] = firings / std::max(1.0f, firing[k]) * slow;
        volumes[k] = volume * std::sqrt(share[k]);
        // The audio module hands them to the voice at the end of the frame.
        if (auto* v = voices_[k].get()) {
            v->volume = volumes[k];
            v->pitch = pitches[k];
            v->pan = pan;
        }
    }
}

void EngineSound::stopVoices() {
    for (auto& h : voices_) {
        if (auto* v = h.get()) v->stop();
        h.reset();
    }
    std::erase_if(live(), [this](auto& h) { return !h || h.get() == this; });
    ++liveChanges();
}

void EngineSound::onDeactivate() { stopVoices(); }

void EngineSound::onDestroy() { stopVoices(); }
