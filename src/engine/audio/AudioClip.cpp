/*
 * Builds clips either from ready samples or from a function run on the first read. Both kinds go
 * through the same clamp, and made_ tells whether the samples are there.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {

namespace {
std::atomic<uint64_t> g_nextId{1};

void clampAll(std::vector<float>& samples) {
    // NaN and infinities become silence, as clamp would let a NaN through.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

// frames_ is declared before samples_, so the size is read before the vector is moved away.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), rate_(sampleRate >= 1 ? sampleRate : 44100), frames_(samples.size()),
      samples_(std::move(samples)), id_(g_nextId++) {
    clampAll(samples_);
    made_ = true;
}

AudioClip::AudioClip(std::string name, int sampleRate, size_t frames, Maker make)
    : name_(std::move(name)), rate_(sampleRate >= 1 ? sampleRate : 44100), frames_(frames), make_(std::move(make)),
      id_(g_nextId++) {}

void AudioClip::make() const {
    if (made_) return;
    samples_ = make_ ? make_() : std::vector<float>{};
    // Frees whatever the function captured; it is not needed again.
    make_ = nullptr;
    samples_.resize(frames_, 0.0f);
    clampAll(samples_);
    made_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::samples() const {
    // Readers on other threads wait here until the samples are complete. If the function throws,
    // the next read tries again.
    std::call_once(once_, [this] { make(); });
    return samples_;
}

AudioClipRef makeClip(std::string name, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

AudioClipRef makeLazyClip(std::string name, int sampleRate, size_t frames, AudioClip::Maker make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, frames, std::move(make));
}

}  // namespace eng
