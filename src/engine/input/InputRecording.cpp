#include "engine/input/InputRecording.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Time.h"

namespace eng {

void InputRecording::addFrame(double seconds) {
    if (!runs_.empty() && runs_.back().seconds == seconds)
        ++runs_.back().count;
    else
        runs_.push_back({1, seconds});
    ++frames_;
}

void InputRecording::clear() { *this = InputRecording(); }

double InputRecording::frameSeconds(uint32_t index) const {
    for (const auto& r : runs_) {
        if (index < r.count) return r.seconds;
        index -= r.count;
    }
    return 0;
}

void InputRecording::encode(ByteWriter& out) const {
    out.u32(kFormat);
    out.varint(runs_.size());
    for (const auto& r : runs_) {
        out.varint(r.count);
        out.f64(r.seconds);
    }
    out.varint(steps_);
    out.varint(events_.size());
    uint32_t frame = 0, step = 0;
    for (const auto& e : events_) {
        // Frames and steps only grow: store the differences, mostly one byte each.
        out.varint(e.frame - frame);
        out.varint(e.step - step);
        frame = e.frame;
        step = e.step;
        out.u8(uint8_t(e.event.kind));
        out.svarint(e.event.id);
        out.f32(e.event.position.x);
        out.f32(e.event.position.y);
        out.text(e.event.name);
    }
}

bool InputRecording::decode(ByteReader& in, std::string& error) {
    clear();
    auto fail = [&](const std::string& why) {
        clear();
        error = why;
        return false;
    };
    const uint32_t format = in.u32();
    if (!in.ok()) return fail("the input recording is cut short");
    if (format != kFormat)
        return fail("the input recording has format " + std::to_string(format) + ", this build reads " +
                    std::to_string(kFormat));
    // Each run takes at least nine bytes and each event at least thirteen: a count larger than the bytes
    // left allow is refused before anything is sized by it.
    const uint64_t runs = in.count(std::min<uint64_t>(kMaxFrames, in.remaining() / 9));
    if (!in.ok()) return fail("the input recording's frame list is damaged");
    uint64_t frames = 0;
    for (uint64_t i = 0; i < runs; ++i) {
        const uint64_t n = in.count(kMaxFrames);
        const double s = in.f64();
        if (!in.ok() || n == 0) return fail("the input recording's frame list is damaged");
        if (!std::isfinite(s) || s < 0 || s > Time::kMaxFrame)
            return fail("the input recording holds a frame length out of range");
        frames += n;
        if (frames > kMaxFrames) return fail("the input recording holds more frames than a race can have");
        runs_.push_back({uint32_t(n), s});
    }
    frames_ = uint32_t(frames);
    const uint64_t steps = in.count(16ull * kMaxFrames);  // at most 16 catch-up steps a frame
    const uint64_t events = in.count(std::min<uint64_t>(kMaxEvents, in.remaining() / 13));
    if (!in.ok()) return fail("the input recording's event list is damaged");
    steps_ = uint32_t(steps);
    events_.reserve(size_t(events));
    uint64_t frame = 0, step = 0;
    for (uint64_t i = 0; i < events; ++i) {
        frame += in.count(kMaxFrames);
        step += in.count(16ull * kMaxFrames);
        const uint8_t kind = in.u8();
        const int64_t id = in.svarint();
        const float x = in.f32(), y = in.f32();
        std::string name = in.text(kMaxName);
        if (!in.ok()) return fail("the input recording is cut short in event " + std::to_string(i + 1));
        // An interface press after the last frame waits for a frame that never comes: the recording
        // ended right after it, so it may name the frame one past the end.
        if (frame > frames_ || step > steps_)
            return fail("event " + std::to_string(i + 1) + " of the input recording lies past its end");
        if (kind > uint8_t(InputEvent::kLastKind))
            return fail("event " + std::to_string(i + 1) + " of the input recording has an unknown kind " +
                        std::to_string(kind));
        if (id < INT32_MIN || id > INT32_MAX || !std::isfinite(x) || !std::isfinite(y))
            return fail("event " + std::to_string(i + 1) + " of the input recording has a value out of range");
        events_.push_back(
            {uint32_t(frame), uint32_t(step), {InputEvent::Kind(kind), int(id), {x, y}, std::move(name)}});
    }
    return true;
}

}  // namespace eng
