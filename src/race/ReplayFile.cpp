#include "race/ReplayFile.h"

#include <cmath>

#include "bike/KeyBindings.h"
#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/QuoteInput.h"
#include "engine/prefs/DurableFile.h"
#include "game/GameInfo.h"

namespace {
constexpr std::string_view kMagic{"DRREPLAY", 8};
constexpr size_t kMaxText = 64;
constexpr uint64_t kMaxRacers = 8;  // six riders at most, and room to spare
constexpr size_t kMaxName = 256;  // a profile name is 20 characters, of up to four bytes each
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
}  // namespace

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
                       " and this is " + game::kGameVersion + ", whose races may differ",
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
    f.racerNames.resize(size_t(r.count(kMaxRacers)));
    for (std::string& name : f.racerNames) name = r.text(kMaxName);
    f.keyBindings = r.text(kMaxBindings);
    if (!r.ok()) return error = "it is damaged (cut short)", false;
    const bool stateOk = (f.random.words[0] | f.random.words[1] | f.random.words[2] | f.random.words[3]) != 0;
    const bool clockOk = std::isfinite(f.clock.time) && f.clock.time >= 0 && std::isfinite(f.clock.unscaledTime) &&
                         f.clock.unscaledTime >= 0 && std::isfinite(f.clock.scale) && f.clock.scale >= 0;
    if (hasSeed > 1 || help > 1 || pilot > 1 || mode > uint8_t(GameManager::playVs::sixPlayers) || !stateOk ||
        !clockOk || f.level < 1 || f.level > 999 || f.bike < 0 || f.bike > 999 || f.stunts < 0 ||
        (f.ads != "house" && f.ads != "none") || f.screenWidth < 160 || f.screenWidth > 8192 || f.screenHeight < 120 ||
        f.screenHeight > 8192 || !isPoseHash(f.poseHash))
        return error = "it is damaged (a field is out of range)", false;
    f.mode = GameManager::playVs(mode);
    f.helpSeen = help == 1;
    f.autopilot = pilot == 1;
    std::string why;
    if (!KeyBindings::decode(f.keyBindings, why)) return error = "it is damaged (its key bindings: " + why + ")", false;
    if (!f.input.decode(r, why)) return error = "it is damaged (" + why + ")", false;
    if (r.remaining() != 8) return error = "it is damaged (bytes after the recording)", false;
    out = std::move(f);
    return true;
}

bool ReplayFile::write(const std::filesystem::path& file, std::string& error) const {
    return eng::writeFileDurably(file, encode(), error);
}

bool ReplayFile::read(const std::filesystem::path& file, ReplayFile& out, std::string& error) {
    std::string bytes, why;
    bool exists = false;
    if (!eng::readWholeFile(file, bytes, exists, why)) {
        error = "cannot replay " + eng::quoteInput(file.string()) + ": " + (exists ? why : "no such file");
        return false;
    }
    if (!decode(bytes, out, why)) {
        error = "cannot replay " + eng::quoteInput(file.string()) + ": " + why;
        return false;
    }
    return true;
}
