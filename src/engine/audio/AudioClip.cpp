/*
 * Builds clips whose samples are finite and within [-1, 1], each with an id drawn from one shared
 * atomic counter.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), rate_(sampleRate >= 1 ? sampleRate : 44100), samples_(std::move(samples)),
      id_(g_nextId++) {
    // NaN is tested for first, because clamp would let it through.
    for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

AudioClipRef makeClip(std::string name, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

}  // namespace eng
