/*
 * Samples keyframe tracks and builds clips through chained calls.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

float AnimationTrack::sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // hi is the first key later than t; the returns above ensure that it exists and has a key
    // before it. Keys (0, 10) and (2, 20) at t = 0.5 give f = 0.25 and the value 12.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    if (span <= 0) return hi->value;
    float f = (t - lo->time) / span;
    return lo->value + (hi->value - lo->value) * f;
}

AnimationClip& AnimationClip::track(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
    tracks.push_back(AnimationTrack{std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, OpArg arg) {
    AnimationEvent e{time, std::move(operation), std::move(arg)};
    // upper_bound puts an event after those already at the same time, so equal times keep the
    // order added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float v, const AnimationEvent& x) { return v < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

}  // namespace eng
