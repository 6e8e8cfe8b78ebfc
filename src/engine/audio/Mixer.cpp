#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Restarts from the current value, so a change in the middle of a glide makes no jump. Zero frames
// sets the value at once.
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
        // Landing on the target itself removes the rounding error of the added steps.
        if (--left == 0) value = target;
    }
    return value;
}

double Mixer::Glide::advance(int64_t n) {
    if (n <= 0) return 0;
    double sum;
    if (n < left) {
        // next adds delta before it returns, so the values passed are value + delta up to value +
        // n * delta. From 1 with steps of 0.1, three frames give 1.1 + 1.2 + 1.3 = 3.6, which is 3
        // + 0.1 * 3 * 4 / 2.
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
    for (auto& g : groups_) g.set(1, 0);
    need_.fill(1);
    held_.fill(1);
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
    v.group = size_t(s.group) < kAudioGroups ? s.group : AudioGroup::Effects;
    v.pan.set(std::isfinite(s.pan) ? std::clamp(s.pan, -1.0f, 1.0f) : 0.0, 0);
    v.ratio = double(s.clip->sampleRate()) / rate_;
    v.gain.set(std::isfinite(s.gain) ? std::clamp(s.gain, 0.0f, 1.0f) : 0.0, 0);
    v.pitch.set(std::isfinite(s.pitch) ? std::clamp(s.pitch, 0.1f, 4.0f) : 1.0, 0);
    voices_.push_back(std::move(v));
}

void Mixer::stop(VoiceId id, double fadeSeconds) {
    Voice* v = find(id);
    // A second stop is ignored, or it would start the fade afresh and lengthen it.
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
    // A new gain would replace the fade's target of 0 and the voice would end at the wrong level.
    if (!v || v->stopping || !std::isfinite(gain)) return;
    v->gain.set(std::clamp(gain, 0.0f, 1.0f), glideFrames());
}

void Mixer::setPitch(VoiceId id, float pitch) {
    Voice* v = find(id);
    if (!v || !std::isfinite(pitch)) return;
    v->pitch.set(std::clamp(pitch, 0.1f, 4.0f), glideFrames());
}

void Mixer::setPan(VoiceId id, float pan) {
    Voice* v = find(id);
    if (!v || !std::isfinite(pan)) return;
    v->pan.set(std::clamp(pan, -1.0f, 1.0f), glideFrames());
}

void Mixer::setMasterVolume(float volume) {
    if (std::isfinite(volume)) master_.set(std::clamp(volume, 0.0f, 1.0f), glideFrames());
}

void Mixer::setGroupVolume(AudioGroup group, float volume, double seconds) {
    if (size_t(group) >= kAudioGroups || !std::isfinite(volume)) return;
    const int64_t frames = std::isfinite(seconds) ? int64_t(std::min(seconds, 60.0) * rate_) : 0;
    groups_[size_t(group)].set(std::clamp(volume, 0.0f, 1.0f), std::max(glideFrames(), frames));
}

// A fading voice counts as stopped here, though voiceCount still includes it.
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
    frames = std::max(0, frames);
    std::fill(out, out + 2 * size_t(frames), 0.0f);
    // Each group's gain for every frame of the block, so that every voice of a group reads the same ramp.
    groupRamp_.resize(kAudioGroups * size_t(frames));
    for (size_t g = 0; g < kAudioGroups; ++g)
        for (int f = 0; f < frames; ++f) groupRamp_[g * size_t(frames) + size_t(f)] = float(groups_[g].next());
    for (auto& v : voices_) {
        if (v.done) continue;
        const auto& d = v.clip->samples();
        const double n = double(d.size());
        const float* group = groupRamp_.data() + size_t(v.group) * size_t(frames);
        for (int f = 0; f < frames; ++f) {
            const double g = v.gain.next();
            const double step = v.ratio * v.pitch.next();
            const float pan = float(v.pan.next());
            const float x = float(g) * group[f] * sampleAt(v, d, v.pos);
            // Centred, a voice is in full on both sides; panned, the far side fades out.
            out[2 * f] += x * std::min(1.0f, 1.0f - pan);
            out[2 * f + 1] += x * std::min(1.0f, 1.0f + pan);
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
    limit(out, frames);
}

void Mixer::limit(float* out, int frames) {
    constexpr size_t window = kLookAhead + 1;
    for (int f = 0; f < frames; ++f) {
        const float m = float(master_.next());
        const float l = out[2 * f] * m, r = out[2 * f + 1] * m;
        const float a = std::max(std::abs(l), std::abs(r));
        peakIn_ = std::max(peakIn_, a);
        // The gain this frame needs; the gain held for it is the least any frame in the look-ahead
        // needs, released slowly upwards; the gain applied is the mean of the last window of held
        // gains. Every held gain in that window is at most what the frame leaving the delay needs,
        // so their mean is too, and it moves smoothly down before a peak.
        need_[at_] = a > kCeiling ? kCeiling / a : 1.0f;
        float least = 1;
        for (float x : need_) least = std::min(least, x);
        released_ = std::min(least, released_ + (1.0f - released_) * release_);
        heldSum_ += double(released_) - double(held_[at_]);
        held_[at_] = released_;
        const float gain = std::min(1.0f, float(heldSum_ / double(window)));
        delay_[2 * at_] = l;
        delay_[2 * at_ + 1] = r;
        at_ = (at_ + 1) % window;
        // The oldest frame of the window leaves: `kLookAhead` frames ago.
        const float outL = delay_[2 * at_], outR = delay_[2 * at_ + 1];
        if (gain < 1.0f) limited_ = true;
        // The mean is kept as a running sum; the last clamp takes out its rounding.
        out[2 * f] = std::clamp(outL * gain, -kCeiling, kCeiling);
        out[2 * f + 1] = std::clamp(outR * gain, -kCeiling, kCeiling);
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
    for (auto& g : groups_) g.advance(frames);
    delay_.fill(0);
    need_.fill(1);
    held_.fill(1);
    heldSum_ = double(need_.size());
    released_ = 1;
}

}  // namespace eng
