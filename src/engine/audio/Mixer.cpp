#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Mixer::Glide::set(double to, int64_t frames) {
    target = to;
    if (frames <= 0 || value == to) {
        value = to, delta = 0, left = 0;
        return;
    }
    delta = (to - value) / double(frames);
    left = frames;
}

double Mixer::Glide::next() {
    if (left > 0) {
        value += delta;
        if (--left == 0) value = target;
    }
    return value;
}

double Mixer::Glide::advance(int64_t n) {
    if (n <= 0) return 0;
    double sum;
    if (n < left) {
        sum = value * double(n) + delta * double(n) * double(n + 1) / 2;
        value += delta * double(n);
        left -= n;
    } else {
        sum = value * double(left) + delta * double(left) * double(left + 1) / 2 + target * double(n - left);
        value = target;
        left = 0;
    }
    return sum;
}

Mixer::Mixer(int rate) : rate_(rate > 0 ? rate : 44100) {
    master_.set(1, 0);
    // The limiter lets go with a 50 ms time constant.
    release_ = float(1.0 - std::exp(-1.0 / (0.05 * rate_)));
}

int64_t Mixer::glideFrames() const { return std::max<int64_t>(1, int64_t(kGlide * rate_)); }

Mixer::Voice* Mixer::find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id && !v.done) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

void Mixer::play(VoiceId id, const VoiceStart& s) {
    if (!s.clip || s.clip->frames() == 0) return;
    Voice v;
    v.id = id;
    v.clip = s.clip;
    v.loop = s.loop;
    v.ratio = double(s.clip->sampleRate()) / rate_;
    v.gain.set(std::isfinite(s.gain) ? std::clamp(s.gain, 0.0f, 1.0f) : 0.0, 0);
    v.pitch.set(std::isfinite(s.pitch) ? std::clamp(s.pitch, 0.1f, 4.0f) : 1.0, 0);
    voices_.push_back(std::move(v));
}

void Mixer::stop(VoiceId id, double fadeSeconds) {
    Voice* v = find(id);
    if (!v || v->stopping) return;
    v->stopping = true;
    if (v->gain.value == 0) {
        v->done = true;
        return;
    }
    v->gain.set(0, std::max<int64_t>(1, int64_t(fadeSeconds * rate_)));
}

void Mixer::setGain(VoiceId id, float gain) {
    Voice* v = find(id);
    if (!v || v->stopping || !std::isfinite(gain)) return;
    v->gain.set(std::clamp(gain, 0.0f, 1.0f), glideFrames());
}

void Mixer::setPitch(VoiceId id, float pitch) {
    Voice* v = find(id);
    if (!v || !std::isfinite(pitch)) return;
    v->pitch.set(std::clamp(pitch, 0.1f, 4.0f), glideFrames());
}

void Mixer::setMasterVolume(float volume) {
    if (std::isfinite(volume)) master_.set(std::clamp(volume, 0.0f, 1.0f), glideFrames());
}

bool Mixer::isPlaying(VoiceId id) const {
    const Voice* v = find(id);
    return v && !v->stopping;
}

float Mixer::sampleAt(const Voice& v, const std::vector<float>& d, double pos) {
    const size_t n = d.size();
    const size_t i = size_t(pos);
    const float frac = float(pos - double(i));
    const float a = d[i];
    // The sample after the last: the first again for a loop (a seamless wrap), silence for a one-shot.
    const float b = i + 1 < n ? d[i + 1] : (v.loop ? d[0] : 0.0f);
    return a + (b - a) * frac;
}

void Mixer::render(float* out, int frames) {
    std::fill(out, out + std::max(0, frames), 0.0f);
    for (auto& v : voices_) {
        if (v.done) continue;
        const auto& d = v.clip->samples();
        const double n = double(d.size());
        for (int f = 0; f < frames; ++f) {
            const double g = v.gain.next();
            const double step = v.ratio * v.pitch.next();
            out[f] += float(g) * sampleAt(v, d, v.pos);
            v.pos += step;
            if (v.pos >= n) {
                if (!v.loop) {
                    v.done = true;
                    break;
                }
                v.pos = std::fmod(v.pos, n);
            }
            if (v.stopping && v.gain.left == 0) {
                v.done = true;
                break;
            }
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.done; });
    for (int f = 0; f < frames; ++f) {
        const float x = out[f] * float(master_.next());
        const float a = std::abs(x);
        peakIn_ = std::max(peakIn_, a);
        float g = limiterGain_ + (1.0f - limiterGain_) * release_;
        if (a * g > kCeiling) {
            limiterGain_ = kCeiling / a;
            limited_ = true;
            out[f] = std::copysign(kCeiling, x);
        } else {
            limiterGain_ = g;
            out[f] = x * g;
        }
    }
}

void Mixer::skip(int64_t frames) {
    if (frames <= 0) return;
    for (auto& v : voices_) {
        const double n = double(v.clip->frames());  // a silent run never needs the samples themselves
        v.gain.advance(frames);
        v.pos += v.ratio * v.pitch.advance(frames);
        if (v.stopping && v.gain.left == 0) v.done = true;
        if (v.pos >= n) {
            if (v.loop)
                v.pos = std::fmod(v.pos, n);
            else
                v.done = true;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.done; });
    master_.advance(frames);
    limiterGain_ = 1;
}

}  // namespace eng
