#pragma once
// A sound clip: mono PCM samples in [-1, 1] at a sample rate, with a name. Clips are immutable once
// made and shared (AudioClipRef); back ends convert them to the device's format on first play.
// A clip can also be made on demand: its length is known at once and its samples are computed the first
// time anything reads them, so a silent run (headless, tests) never pays for sounds nobody hears.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace eng {

class AudioClip {
public:
    /// Computes a clip's samples.
    using Maker = std::function<std::vector<float>()>;

    /// Samples outside [-1, 1] are clamped; a sample rate below 1 is taken as 44100.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    /// A clip of `frames` samples that `make` computes on the first read of `samples()` (once, from any
    /// thread). What `make` returns is clamped as above and cut or padded with silence to `frames`.
    AudioClip(std::string name, int sampleRate, size_t frames, Maker make);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return rate_; }
    /// The samples, computed now if they were not yet.
    const std::vector<float>& samples() const;
    /// How many samples the clip has, without computing them.
    size_t frames() const { return frames_; }
    /// Seconds.
    double length() const { return double(frames_) / rate_; }
    /// Whether the samples exist yet.
    bool made() const { return made_.load(std::memory_order_acquire); }
    /// Unique for the process; back ends key their converted copies by it.
    uint64_t id() const { return id_; }

private:
    void make() const;

    std::string name_;
    int rate_;
    size_t frames_;
    mutable Maker make_;
    mutable std::vector<float> samples_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{false};
    uint64_t id_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Makes a clip (shorthand).
AudioClipRef makeClip(std::string name, int sampleRate, std::vector<float> samples);
/// Makes a clip whose samples are computed on first read (see the constructor).
AudioClipRef makeLazyClip(std::string name, int sampleRate, size_t frames, AudioClip::Maker make);

/// Clips inspect as their name (or null); scripts can clear a clip field but not assign one.
template <>
struct ValueTraits<AudioClipRef> {
    static Value get(const AudioClipRef& c) { return c ? Value(c->name()) : Value(); }
    static void set(const Value& v, AudioClipRef& c) {
        if (v.isNull()) c.reset();
    }
};

}  // namespace eng
