#pragma once
// What a stretch of frames received as input, enough to run those frames again exactly: the length
// of every frame (run-length coded: a fixed-step run is one entry) and every input event with the
// frame it was applied in and the number of physics steps run before it. The bytes are versioned and
// every field is checked when read back; what the application keeps around them (its own header) is
// its business.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class ByteReader;
class ByteWriter;

struct RecordedInput {
    /// The frame (counting from 0 at the start of the recording) whose input stage applies the event;
    /// an interface press counts for the frame that follows it.
    uint32_t frame = 0;
    /// Physics steps run in the recording before that frame.
    uint32_t step = 0;
    InputEvent event;

    bool operator==(const RecordedInput&) const = default;
};

class InputRecording {
public:
    /// The version of the bytes encode() writes; decode() takes only this one.
    static constexpr uint32_t kFormat = 1;
    /// Limits a reader holds a file to (a race of an hour at 1000 frames a second stays far inside).
    static constexpr uint32_t kMaxFrames = 1u << 24;
    static constexpr uint32_t kMaxEvents = 1u << 22;
    static constexpr size_t kMaxName = 256;

    struct FrameRun {
        uint32_t count = 0;
        double seconds = 0;
        bool operator==(const FrameRun&) const = default;
    };

    /// Appends one frame of the given length (merged into the last run when the length is the same).
    void addFrame(double seconds);
    void addEvent(const RecordedInput& e) { events_.push_back(e); }
    void clear();

    uint32_t frameCount() const { return frames_; }
    uint32_t stepCount() const { return steps_; }
    void setStepCount(uint32_t steps) { steps_ = steps; }
    const std::vector<FrameRun>& frameRuns() const { return runs_; }
    const std::vector<RecordedInput>& events() const { return events_; }
    /// The length of frame `index` (0 past the end).
    double frameSeconds(uint32_t index) const;

    void encode(ByteWriter& out) const;
    /// Reads a recording written by encode(). False with `error` (one line) for bytes that are short,
    /// of another format, or hold anything out of range: counts past the limits or the bytes left,
    /// frame lengths that are not finite or outside 0 .. 0.25 s, events out of frame order or past
    /// the last frame, unknown kinds, non-finite positions, names too long.
    bool decode(ByteReader& in, std::string& error);

    bool operator==(const InputRecording&) const = default;

private:
    std::vector<FrameRun> runs_;
    std::vector<RecordedInput> events_;
    uint32_t frames_ = 0;
    uint32_t steps_ = 0;
};

}  // namespace eng
