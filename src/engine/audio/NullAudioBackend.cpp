/*
 * Runs the mixer on the engine's unscaled clock in place of a device. Nothing happens in the
 * background: a call that changes or queries the voices first goes through `catchUp`, which moves
 * the mixer to the present under the old state, and only then does its work. The mixer decides
 * which voices still sound; `voices_` mirrors the settings asked for and is trimmed to match.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace eng {

void NullAudioBackend::catchUp() const {
    // A device plays in real time: the time scale does not stretch a clip.
    const double clock = time_.unscaledTime();
    if (mixed_ >= 0 && clock == caughtUpAt_) return;  // asked again within a frame: nothing to mix
    caughtUpAt_ = clock;
    // Rounded from the absolute time, not summed per call, so errors do not add up: 0.0167 s is
    // 736.47 frames, giving 736.
    const int64_t now = int64_t(std::llround(clock * kRate));
    // The first call only sets the origin: `n` is 0.
    if (mixed_ < 0) mixed_ = now;
    int64_t n = now - mixed_;
    if (n <= 0) return;
    // Moves on before the pause check, so paused time is used up and not made up on resume.
    mixed_ = now;
    if (paused_) {
        // Paused: silence, and every voice stays where it stood.
        if (capturing_) {
            capture_.left.insert(capture_.left.end(), size_t(n), 0.0f);
            capture_.right.insert(capture_.right.end(), size_t(n), 0.0f);
        }
        return;
    }
    if (!capturing_) {
        mixer_.skip(n);
    } else {
        block_.resize(2 * size_t(n));
        mixer_.render(block_.data(), int(n));
        for (size_t f = 0; f < size_t(n); ++f) {
            capture_.left.push_back(block_[2 * f]);
            capture_.right.push_back(block_[2 * f + 1]);
        }
    }
    std::erase_if(voices_, [&](const VoiceState& v) { return !mixer_.isPlaying(v.id); });
}

VoiceId NullAudioBackend::play(const VoiceStart& s) {
    if (!s.clip || s.clip->frames() == 0) return 0;
    catchUp();
    VoiceId id = next_++;
    mixer_.play(id, s);
    voices_.push_back({id, s.player, s.clip->name(), s.gain, s.loop, s.pitch, s.pan, s.group});
    // This log outlives the voice; `clearPlays` empties it.
    plays_.push_back({s.player, s.clip->name(), s.gain, s.loop, s.pan, time_.time(), time_.unscaledTime(), id});
    return id;
}

void NullAudioBackend::stop(VoiceId id) {
    catchUp();
    mixer_.stop(id);
    // Dropped at once, though the mixer is still fading the voice out.
    std::erase_if(voices_, [&](const VoiceState& v) { return v.id == id; });
}

void NullAudioBackend::setGain(VoiceId id, float gain) {
    catchUp();
    mixer_.setGain(id, gain);
    for (auto& v : voices_)
        if (v.id == id) v.gain = gain;
}

void NullAudioBackend::setPitch(VoiceId id, float pitch) {
    catchUp();
    mixer_.setPitch(id, pitch);
    for (auto& v : voices_)
        if (v.id == id) v.pitch = pitch;
}

void NullAudioBackend::setPan(VoiceId id, float pan) {
    catchUp();
    mixer_.setPan(id, pan);
    for (auto& v : voices_)
        if (v.id == id) v.pan = pan;
}

void NullAudioBackend::setGroupVolume(AudioGroup group, float volume, double seconds) {
    catchUp();
    mixer_.setGroupVolume(group, volume, seconds);
}

void NullAudioBackend::setMasterVolume(float volume) {
    catchUp();
    master_ = volume;
    mixer_.setMasterVolume(volume);
}

void NullAudioBackend::setPaused(bool paused) {
    // Frames up to now belong to the old pause state, so they are handled before the flag changes.
    catchUp();
    paused_ = paused;
}

bool NullAudioBackend::isPlaying(VoiceId id) const {
    catchUp();
    return mixer_.isPlaying(id);
}

void NullAudioBackend::update() { catchUp(); }

std::vector<NullAudioBackend::VoiceState> NullAudioBackend::sounding() const {
    catchUp();
    return voices_;
}

bool NullAudioBackend::audible(const std::string& player) const {
    catchUp();
    return std::any_of(voices_.begin(), voices_.end(), [&](const VoiceState& v) {
        // Uses the volumes asked for, not the gliding ones: a group fading to 0 is inaudible from
        // the start of its fade.
        return v.player == player && v.gain * master_ * mixer_.groupVolume(v.group) > 0;
    });
}

void NullAudioBackend::startCapture() {
    catchUp();
    capture_ = {kRate, {}, {}};
    capturing_ = true;
}

void NullAudioBackend::stopCapture() {
    // Must precede clearing the flag, or the last frames would be skipped instead of captured.
    catchUp();
    capturing_ = false;
}

const AudioCapture& NullAudioBackend::captured() const {
    catchUp();
    return capture_;
}

}  // namespace eng
