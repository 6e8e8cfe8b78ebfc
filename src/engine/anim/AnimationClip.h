#pragma once
// An animation clip: a length, loop or once, keyframe tracks on the local transforms of the animated
// object and its descendants (addressed by a slash-separated child path), and timed events.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Operation.h"

namespace eng {

/// One transform component a track drives. Rotations are local Euler angles in degrees.
enum class AnimProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationTrack {
    /// Child path below the animated object ("Rider/Torso"); empty for the object itself.
    std::string path;
    AnimProperty property = AnimProperty::RotationZ;
    /// Keys in increasing time; between two keys the value is blended linearly, outside them it holds.
    std::vector<Keyframe> keys;

    /// The value at clip time `t`. A track without keys reads 0.
    float sample(float t) const;
};

/// At clip time `time`, the animator calls the named operation on the behaviours of its own object.
struct AnimationEvent {
    float time = 0;
    std::string operation;
    OpArg arg;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name_ = "Clip", float length_ = 1, bool loop_ = false)
        : name(std::move(name_)), length(length_), loop(loop_) {}

    std::string name;
    /// Seconds of clip time; a clip of length 0 ends as soon as it starts.
    float length = 1;
    /// Looping clips wrap to 0 at their end; others hold their last pose.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// Kept sorted by time by `event`; fill directly only in time order.
    std::vector<AnimationEvent> events;

    /// Adds a track (keys in increasing time) and returns the clip for chaining.
    AnimationClip& track(std::string path, AnimProperty property, std::vector<Keyframe> keys);
    /// Adds an event; an event at `length` fires once when a clip that does not loop reaches its end.
    AnimationClip& event(float time, std::string operation, OpArg arg = {});
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace eng
