#pragma once
// A sound clip: mono PCM samples in [-1, 1] at a sample rate, with a name. Clips are immutable once
// made and shared (AudioClipRef); back ends convert them to the device's format on first play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace eng {

class AudioClip {
public:
    /// Samples outside [-1, 1] are clamped; a sample rate below 1 is taken as 44100.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return rate_; }
    const std::vector<float>& samples() const { return samples_; }
    /// Seconds.
    double length() const { return double(samples_.size()) / rate_; }
    /// Unique for the process; back ends key their converted copies by it.
    uint64_t id() const { return id_; }

private:
    std::string name_;
    int rate_;
    std::vector<float> samples_;
    uint64_t id_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Makes a clip (shorthand).
AudioClipRef makeClip(std::string name, int sampleRate, std::vector<float> samples);

/// Clips inspect as their name (or null); scripts can clear a clip field but not assign one.
template <>
struct ValueTraits<AudioClipRef> {
    static Value get(const AudioClipRef& c) { return c ? Value(c->name()) : Value(); }
    static void set(const Value& v, AudioClipRef& c) {
        if (v.isNull()) c.reset();
    }
};

}  // namespace eng
