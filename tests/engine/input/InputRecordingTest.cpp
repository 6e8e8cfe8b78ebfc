// Input recordings: what a run of frames received comes back exactly when played (the same events in
// the same frames with the same frame lengths), the bytes round-trip, and bytes from outside that are
// cut short or hold anything out of range are refused before use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"

namespace {

using Kind = eng::InputEvent::Kind;

// What the game saw in each frame: the held keys and the touches with their phases.
struct Seen {
    std::set<std::string> keys;
    std::vector<std::pair<int, int>> touches;  // id, phase
    bool operator==(const Seen&) const = default;
};

Seen look(const eng::Input& in) {
    Seen s;
    for (const char* k : {"Space", "LeftArrow", "RightArrow"})
        if (in.isHeld(k)) s.keys.insert(k);
    for (auto& t : in.touches()) s.touches.emplace_back(t.id, int(t.phase));
    return s;
}

// A session of frames of varying length with input arriving between them.
std::vector<Seen> recordSession(eng::Engine& engine, eng::Input& input, eng::InputRecorder& rec) {
    std::vector<Seen> seen;
    const double lengths[] = {1.0 / 60, 1.0 / 60, 0.031, 0.0, 0.25, 1.0 / 144, 1.0 / 60, 1.0 / 60};
    rec.start();
    for (int f = 0; f < 8; ++f) {
        if (f == 0) input.keyDown("RightArrow");
        if (f == 1) input.touchDown(3, {100, 200});
        if (f == 2) input.touchMove(3, {110.5f, 190.25f});
        if (f == 3) {
            input.tap({400, 300});
            input.report({Kind::ElementPress, 0, {}, "Canvas/Nothing"});
        }
        if (f == 5) {
            input.keyUp("RightArrow");
            input.touchUp(3);
            input.keyDown("Space");
        }
        engine.frame(lengths[f]);
        seen.push_back(look(input));
    }
    rec.stop();
    return seen;
}

TEST(InputRecording, PlayedBackTheFramesSeeWhatTheRecordedFramesSaw) {
    eng::Screen::setSize(800, 600);
    eng::InputRecording recorded;
    std::vector<Seen> before;
    {
        eng::Engine engine;
        auto& input = eng::Input::install(engine);
        eng::InputRecorder rec(engine, input);
        engine.addModule(&rec);
        before = recordSession(engine, input, rec);
        recorded = rec.recording();
        engine.removeModule(&rec);
    }
    ASSERT_EQ(recorded.frameCount(), 8u);
    // 0.02 s steps: 0.0167, 0.033, 0.064, 0.064, 0.314, 0.321, 0.338, 0.354 s of game time.
    EXPECT_EQ(recorded.stepCount(), 17u);
    EXPECT_EQ(recorded.frameSeconds(3), 0.0);
    EXPECT_EQ(recorded.frameSeconds(4), 0.25);
    // The interface press counts for the frame after it; queued events for the frame that applied them.
    bool sawPress = false;
    for (auto& e : recorded.events())
        if (e.event.kind == Kind::ElementPress) {
            sawPress = true;
            EXPECT_EQ(e.frame, 3u);
        }
    EXPECT_TRUE(sawPress);

    eng::Engine engine;
    auto& input = eng::Input::install(engine);
    eng::InputPlayer player(engine, input, recorded);
    engine.addModule(&player);
    eng::InputRecorder again(engine, input);
    engine.addModule(&again);
    again.start();
    std::vector<Seen> after;
    double dt = 0;
    while (player.next(dt)) {
        // Live input is shut out while a replay plays.
        input.keyDown("LeftArrow");
        input.touchDown(9, {1, 1});
        engine.frame(dt);
        after.push_back(look(input));
    }
    again.stop();
    EXPECT_EQ(after, before);
    EXPECT_FALSE(player.diverged());
    // Played back and recorded again, it is the same recording, except the interface press: the player
    // pressed nothing through the application (no such element), so it was not reported again.
    std::vector<eng::RecordedInput> queued;
    for (auto& e : recorded.events())
        if (e.event.kind != Kind::ElementPress) queued.push_back(e);
    EXPECT_EQ(again.recording().events(), queued);
    EXPECT_EQ(again.recording().frameRuns(), recorded.frameRuns());
    engine.removeModule(&again);
    engine.removeModule(&player);
}

eng::InputRecording sample() {
    eng::InputRecording r;
    for (int i = 0; i < 50; ++i) r.addFrame(0.02);
    r.addFrame(0.1);
    r.addFrame(1.0 / 60);
    r.setStepCount(57);
    r.addEvent({0, 0, {Kind::TouchDown, 2, {10.5f, -3.25f}, ""}});
    r.addEvent({4, 4, {Kind::KeyDown, 0, {}, "LeftShift"}});
    r.addEvent({4, 4, {Kind::Wheel, -3, {640, 360}, ""}});
    r.addEvent({4, 4, {Kind::ElementPress, 0, {}, "Canvas/StuntButton"}});
    r.addEvent({51, 55, {Kind::ElementRelease, 0, {}, "Canvas/StuntButton"}});
    r.addEvent({52, 57, {Kind::TouchUp, -7, {}, ""}});  // one past the last frame: recorded at the very end
    return r;
}

std::string bytesOf(const eng::InputRecording& r) {
    eng::ByteWriter w;
    r.encode(w);
    return w.bytes();
}

TEST(InputRecording, BytesRoundTripAndRunsStayShort) {
    const eng::InputRecording r = sample();
    EXPECT_EQ(r.frameRuns().size(), 3u);  // fifty equal frames are one run
    const std::string bytes = bytesOf(r);
    eng::ByteReader in(bytes);
    eng::InputRecording back;
    std::string err;
    ASSERT_TRUE(back.decode(in, err)) << err;
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back, r);
}

TEST(InputRecording, EveryShortenedCopyIsRefused) {
    const std::string bytes = bytesOf(sample());
    for (size_t n = 0; n < bytes.size(); ++n) {
        eng::ByteReader in(std::string_view(bytes).substr(0, n));
        eng::InputRecording r;
        std::string err;
        EXPECT_FALSE(r.decode(in, err)) << "cut at " << n;
        EXPECT_FALSE(err.empty());
        EXPECT_EQ(r.frameCount(), 0u);  // nothing half-read is left behind
    }
}

TEST(InputRecording, FieldsOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        std::function<void(eng::ByteWriter&)> write;
        const char* says;
    };
    auto header = [](eng::ByteWriter& w, double dt, uint64_t frames) {
        w.u32(eng::InputRecording::kFormat);
        w.varint(1);
        w.varint(frames);
        w.f64(dt);
        w.varint(0);  // steps
    };
    auto event = [](eng::ByteWriter& w, uint64_t frame, uint8_t kind, float x, const std::string& name) {
        w.varint(frame);
        w.varint(0);
        w.u8(kind);
        w.svarint(1);
        w.f32(x);
        w.f32(0);
        w.text(name);
    };
    const Case cases[] = {
        {"another format", [](eng::ByteWriter& w) { w.u32(99); }, "format 99"},
        {"a frame length that is not a number",
         [&](eng::ByteWriter& w) {
             header(w, std::nan(""), 1);
             w.varint(0);
         },
         "frame length"},
        {"a frame longer than the engine runs",
         [&](eng::ByteWriter& w) {
             header(w, 0.5, 1);
             w.varint(0);
         },
         "frame length"},
        {"an event count larger than the bytes",
         [&](eng::ByteWriter& w) {
             header(w, 0.02, 1);
             w.varint(1000000);
         },
         "damaged"},
        {"an unknown kind",
         [&](eng::ByteWriter& w) {
             header(w, 0.02, 1);
             w.varint(1);
             event(w, 0, 200, 0, "");
         },
         "unknown kind"},
        {"an event past the end",
         [&](eng::ByteWriter& w) {
             header(w, 0.02, 1);
             w.varint(1);
             event(w, 5, 0, 0, "");
         },
         "past its end"},
        {"a position that is not finite",
         [&](eng::ByteWriter& w) {
             header(w, 0.02, 1);
             w.varint(1);
             event(w, 0, 0, std::numeric_limits<float>::infinity(), "");
         },
         "out of range"},
        {"a name too long",
         [&](eng::ByteWriter& w) {
             header(w, 0.02, 1);
             w.varint(1);
             event(w, 0, 3, 0, std::string(300, 'k'));
         },
         "cut short"},
    };
    for (const Case& c : cases) {
        eng::ByteWriter w;
        c.write(w);
        eng::ByteReader in(w.bytes());
        eng::InputRecording r;
        std::string err;
        EXPECT_FALSE(r.decode(in, err)) << c.what;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
    }
}

}  // namespace
