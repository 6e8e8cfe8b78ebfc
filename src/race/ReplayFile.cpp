#include "race/ReplayFile.h"

#include <cmath>

#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"
#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/QuoteInput.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/Utf8.h"
#include "game/GameInfo.h"

namespace {
constexpr std::string_view kMagic{"DRREPLAY", 8};
constexpr size_t kMaxText = 64;
constexpr uint64_t kMaxRacers = 8;  // six riders at most, and room to spare
// A race of the longest time limit, its countdown and its result pages: no recording of a race the
// game plays is longer, and nothing longer is played back (its frames are the cost of a replay).
constexpr double kLongestRecording = RaceRunOptions::kLongestTimeLimit + 120.0;
constexpr double kShortestFrame = 0.001;  // the shortest --frame-time
constexpr uint64_t kMostFrames = uint64_t(kLongestRecording / kShortestFrame);
// Keys, buttons, pad axes and touches of one frame: a player, or a script between two frames, gives
// a few; a thousand is far past either.
constexpr size_t kMostEventsInAFrame = 1024;
// The clock at a race's load is the run's time so far; a run of ten years is past any real one.
constexpr double kLongestRun = 3.2e8;
constexpr size_t kMaxBindings = 1024;  // eight operations of two key names each, with room to spare

uint64_t checksum(std::string_view bytes) {
    eng::Fnv1a f;
    f.add(bytes);
    return f.value;
}

// Sixteen hex digits, or empty (the race's end was not seen).
bool isPoseHash(const std::string& s) {
    return s.empty() || (s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string::npos);
}

bool clockInRange(const eng::Time::Clock& c) {
    const auto inRange = [](double v, double hi) { return std::isfinite(v) && v >= 0 && v <= hi; };
    return inRange(c.time, kLongestRun) && inRange(c.unscaledTime, kLongestRun) &&
           inRange(c.scale, eng::Time::kMaxScale);
}

// What both the writer and the reader hold a recording to: the writer keeps nothing the reader refuses.
bool recordingWithinLimits(const eng::InputRecording& input, std::string& why) {
    if (input.frameCount() > kMostFrames)
        return why = "too many frames (" + std::to_string(input.frameCount()) + ", a race has at most " +
                     std::to_string(kMostFrames) + ")",
               false;
    double seconds = 0;
    for (const auto& run : input.frameRuns()) seconds += double(run.count) * run.seconds;
    if (seconds > kLongestRecording)
        return why = "too long a recording (" + std::to_string(int64_t(seconds)) + " s, a race lasts at most " +
                     std::to_string(int64_t(kLongestRecording)) + " s)",
               false;
    const auto& events = input.events();
    for (size_t i = 0, n = 0; i < events.size(); ++i) {
        n = i > 0 && events[i].frame == events[i - 1].frame ? n + 1 : 1;
        if (n > kMostEventsInAFrame)
            return why = "too many inputs in frame " + std::to_string(events[i].frame) + " (more than " +
                         std::to_string(kMostEventsInAFrame) + ")",
                   false;
    }
    return true;
}
}  // namespace

std::string ReplayFile::storedName(std::string_view name) { return eng::utf8::truncate(name, kMaxName); }

bool ReplayFile::withinLimits(std::string& why) const {
    if (racerNames.size() > kMaxRacers)
        return why = "too many racers (" + std::to_string(racerNames.size()) + ", at most " +
                     std::to_string(kMaxRacers) + ")",
               false;
    for (const std::string& name : racerNames)
        if (name.size() > kMaxName || !eng::utf8::isValid(name))
            return why = "a racer's name " + eng::quoteInput(name) + " is not text of at most " +
                         std::to_string(kMaxName) + " bytes",
                   false;
    if (!clockInRange(clock)) return why = "its clock is out of range", false;
    return recordingWithinLimits(input, why);
}

std::string ReplayFile::encode() const {
    eng::ByteWriter w;
    w.raw(kMagic);
    w.u32(kFormat);
    w.text(gameVersion);
    w.u8(seed ? 1 : 0);
    w.u64(seed.value_or(0));
    for (uint32_t word : random.words) w.u32(word);
    w.f64(clock.time);
    w.f64(clock.unscaledTime);
    w.f64(clock.scale);
    w.i32(level);
    w.i32(bike);
    w.u8(uint8_t(mode));
    w.u8(helpSeen ? 1 : 0);
    w.u8(autopilot ? 1 : 0);
    w.i32(stunts);
    w.text(ads);
    w.i32(screenWidth);
    w.i32(screenHeight);
    w.text(poseHash);
    w.varint(racerNames.size());
    for (const std::string& name : racerNames) w.text(name);
    w.text(keyBindings);
    w.text(padBindings);
    input.encode(w);
    w.u64(checksum(w.bytes()));
    return w.bytes();
}

bool ReplayFile::decode(std::string_view bytes, ReplayFile& out, std::string& error) {
    eng::ByteReader r(bytes);
    if (r.raw(kMagic.size()) != kMagic) return error = "it is not a replay of " + std::string(game::kGameName), false;
    const uint32_t format = r.u32();
    std::string version = r.text(kMaxText);
    if (!r.ok()) return error = "it is damaged (cut short)", false;
    // Another version's races may run differently: say so before anything else is judged.
    if (version != game::kGameVersion || format != kFormat)
        return error = "it was recorded by " + std::string(game::kGameName) + " " + eng::quoteInput(version) +
                       " and this is " + eng::quoteInput(game::kGameVersion) + ", whose races may differ",
               false;
    if (bytes.size() < r.position() + 8) return error = "it is damaged (cut short)", false;
    eng::ByteReader tail(bytes.substr(bytes.size() - 8));
    if (tail.u64() != checksum(bytes.substr(0, bytes.size() - 8)))
        return error = "it is damaged (cut short or altered: the checksum does not match)", false;
    ReplayFile f;
    f.gameVersion = std::move(version);
    const uint8_t hasSeed = r.u8();
    const uint64_t seed = r.u64();
    if (hasSeed == 1) f.seed = seed;
    for (uint32_t& word : f.random.words) word = r.u32();
    f.clock.time = r.f64();
    f.clock.unscaledTime = r.f64();
    f.clock.scale = r.f64();
    f.level = r.i32();
    f.bike = r.i32();
    const uint8_t mode = r.u8(), help = r.u8(), pilot = r.u8();
    f.stunts = r.i32();
    f.ads = r.text(kMaxText);
    f.screenWidth = r.i32();
    f.screenHeight = r.i32();
    f.poseHash = r.text(kMaxText);
    // Counts and lengths are read as they are, to be judged below with the rest (each name takes at
    // least its length byte, so the bytes left bound the list).
    const uint64_t racers = r.count(r.remaining());
    if (racers > kMaxRacers) return error = "it is damaged (" + std::to_string(racers) + " racers: too many)", false;
    f.racerNames.resize(size_t(racers));
    for (std::string& name : f.racerNames) name = r.text(r.remaining());
    f.keyBindings = r.text(kMaxBindings);
    f.padBindings = r.text(kMaxBindings);
    if (!r.ok()) return error = "it is damaged (cut short)", false;
    const bool stateOk = (f.random.words[0] | f.random.words[1] | f.random.words[2] | f.random.words[3]) != 0;
    if (hasSeed > 1 || help > 1 || pilot > 1 || mode > uint8_t(GameManager::playVs::sixPlayers) || !stateOk ||
        f.level < 1 || f.level > 999 || f.bike < 0 || f.bike > 999 || f.stunts < 0 ||
        (f.ads != "house" && f.ads != "none") || f.screenWidth < 160 || f.screenWidth > 8192 || f.screenHeight < 120 ||
        f.screenHeight > 8192 || !isPoseHash(f.poseHash))
        return error = "it is damaged (a field is out of range)", false;
    f.mode = GameManager::playVs(mode);
    f.helpSeen = help == 1;
    f.autopilot = pilot == 1;
    std::string why;
    if (!KeyBindings::decode(f.keyBindings, why)) return error = "it is damaged (its key bindings: " + why + ")", false;
    if (!PadBindings::decode(f.padBindings, why)) return error = "it is damaged (its pad bindings: " + why + ")", false;
    if (!f.input.decode(r, why)) return error = "it is damaged (" + why + ")", false;
    if (r.remaining() != 8) return error = "it is damaged (bytes after the recording)", false;
    if (!f.withinLimits(why)) return error = "it holds what no race has: " + why, false;
    out = std::move(f);
    return true;
}

bool ReplayFile::write(const std::filesystem::path& file, std::string& error) const {
    std::string why;
    if (!withinLimits(why)) return error = "the race holds what a replay cannot keep: " + why, false;
    const std::string bytes = encode();
    if (bytes.size() > kMaxFileBytes) return error = "the race holds too many inputs for a replay file", false;
    return eng::writeFileDurably(file, bytes, error);
}

bool ReplayFile::read(const std::filesystem::path& file, ReplayFile& out, std::string& error) {
    std::string bytes, why;
    bool exists = false;
    if (!eng::readWholeFile(file, bytes, exists, why, kMaxFileBytes)) {
        error = "cannot replay " + eng::quoteInput(file.string()) + ": " + (exists ? why : "no such file");
        return false;
    }
    if (!decode(bytes, out, why)) {
        error = "cannot replay " + eng::quoteInput(file.string()) + ": " + why;
        return false;
    }
    return true;
}
