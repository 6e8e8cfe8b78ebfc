#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

float AnimationTrack::sample(float t) const {
    size_t from = 0;
    return sample(t, from);
}

float AnimationTrack::sample(float t, size_t& from) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The first key after t, searched from the last one found when t has not gone back past it: a
    // playing clip's time moves a little forward each frame. Ends before the last key, which is after t.
    size_t hi = from > 0 && from < keys.size() && keys[from - 1].time <= t ? from : 1;
    while (keys[hi].time <= t) ++hi;
    from = hi;
    const Keyframe& lo = keys[hi - 1];
    const Keyframe& up = keys[hi];
    float span = up.time - lo.time;
    if (span <= 0) return up.value;
    float f = (t - lo.time) / span;
    return lo.value + (up.value - lo.value) * f;
}

AnimationClip& AnimationClip::track(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
    tracks.push_back(AnimationTrack{std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, OpArg arg) {
    AnimationEvent e{time, std::move(operation), std::move(arg)};
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float v, const AnimationEvent& x) { return v < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

}  // namespace eng
