#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

VoiceId NullAudioBackend::play(const VoiceStart& s) {
    if (!s.clip || s.clip->samples().empty()) return 0;
    Voice v;
    v.state = {next_++, s.player, s.clip->name(), s.gain, s.loop};
    v.startReal = time_.unscaledTime();
    v.length = s.clip->length();
    voices_.push_back(v);
    plays_.push_back({s.player, s.clip->name(), s.gain, s.loop, time_.time(), time_.unscaledTime(), v.state.id});
    return v.state.id;
}

const NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.state.id == id) return &v;
    return nullptr;
}

bool NullAudioBackend::sounding(const Voice& v) const {
    if (v.stopped) return false;
    // A device plays in real time: the time scale does not stretch a clip.
    return v.state.loop || time_.unscaledTime() < v.startReal + v.length - 1e-9;
}

void NullAudioBackend::stop(VoiceId id) {
    for (auto& v : voices_)
        if (v.state.id == id) v.stopped = true;
}

void NullAudioBackend::setGain(VoiceId id, float gain) {
    for (auto& v : voices_)
        if (v.state.id == id) v.state.gain = gain;
}

bool NullAudioBackend::isPlaying(VoiceId id) const {
    const Voice* v = find(id);
    return v && sounding(*v);
}

void NullAudioBackend::update() {
    std::erase_if(voices_, [&](const Voice& v) { return !sounding(v); });
}

std::vector<NullAudioBackend::VoiceState> NullAudioBackend::sounding() const {
    std::vector<VoiceState> out;
    for (auto& v : voices_)
        if (sounding(v)) out.push_back(v.state);
    return out;
}

bool NullAudioBackend::audible(const std::string& player) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return sounding(v) && v.state.player == player && v.state.gain * master_ > 0;
    });
}

}  // namespace eng
