/*
 * Turns level files into LevelData, LevelData back into file text, and a level's segments into the
 * ground line a race runs on. Both single-level loaders open a DataFile and pass it to readLevel,
 * which leaves the failure state in that object and copies its message out at the end. Reading and
 * writing take the field list of each segment kind from segmentRules, so the two stay in step.
 * buildProfile expects segments whose lengths are already derived, and heightAt relies on the
 * increasing x order it produces.
 */
#include "race/LevelData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

#include <nlohmann/json.hpp>

#include "race/DataFile.h"
#include "race/SegmentRules.h"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kRunUp = 40.0f;  // ground behind the start line
constexpr float kRunOut = 70.0f;  // ground past the finish line
constexpr float kWallHeight = 40.0f;

}  // namespace

namespace {
// `out` is reset first and filled as reading goes on, so after a failure it holds a partial level;
// callers must go by the return value.
bool readLevel(DataFile& f, const std::string& origin, LevelData& out, std::string& error) {
    const auto& j = f.root();
    out = LevelData{};
    out.file = origin;
    // The accepted range goes far beyond kFormat on purpose: a file of format 2 passes the range
    // and gets the "newer than this game reads" message instead of a range error.
    if (int format = f.integer(j, "format", "format", 1, 1000, 1); f.ok() && format > LevelData::kFormat)
        f.fail("format", "format " + std::to_string(format) + " is newer than this game reads (" +
                             std::to_string(LevelData::kFormat) + ")");
    out.number = f.integer(j, "number", "number", 1, 999);
    out.name = f.text(j, "name", "name");
    std::string theme = f.text(j, "theme", "theme");
    // Compared only while nothing has failed, so a missing theme is not also reported as a wrong
    // one.
    if (f.ok()) {
        if (theme == "desert")
            out.theme = 0;
        else if (theme == "jungle")
            out.theme = 1;
        else if (theme == "snow")
            out.theme = 2;
        else
            f.fail("theme", "must be desert, jungle or snow, got \"" + theme + "\"");
    }
    out.reward = f.integer(j, "reward", "reward", 0, 1000000);
    out.fieldPace = float(f.number(j, "fieldPace", "fieldPace", 0.5, 2.5, out.fieldPace));
    const auto* segs = f.array(j, "segments", "segments");
    if (segs && segs->empty()) f.fail("segments", "the track needs at least one segment");
    if (segs && segs->size() > LevelData::kMaxSegments)
        f.fail("segments", "more than " + std::to_string(LevelData::kMaxSegments) + " segments (" +
                               std::to_string(segs->size()) + ")");
    float trackLength = 0;
    if (segs)
        for (size_t i = 0; i < segs->size() && f.ok(); ++i) {
            const auto& s = (*segs)[i];
            std::string where = "segments[" + std::to_string(i) + "]";
            TerrainSegment seg;
            std::string type = f.text(s, "type", where + ".type");
            const auto kind = segmentRules::kindNamed(type);
            if (!f.ok()) break;
            if (!kind) {
                f.fail(where + ".type", "unknown segment type \"" + type + "\"");
                break;
            }
            seg.kind = *kind;
            const auto& fields = segmentRules::fields(seg.kind);
            for (const auto& field : fields)
                field.of(seg) = float(f.number(s, field.name, where + "." + field.name, field.lo, field.hi));
            // Steepness is judged only on numbers that were read properly, and the message is put
            // on the height field.
            if (f.ok() && !segmentRules::steepnessHolds(seg))
                for (const auto& field : fields)
                    if (field.isHeight()) f.fail(where + "." + field.name, segmentRules::steepnessRule(seg.kind));
            // A cliff's length is not in the file but follows from its depth, so it has to be
            // derived before the track length is summed and the segment stored.
            segmentRules::deriveLength(seg);
            trackLength += seg.length;
            if (f.ok() && trackLength > LevelData::kMaxTrackLength)
                f.fail(where + ".length",
                       "the track grows longer than " + std::to_string(int(LevelData::kMaxTrackLength)) + " m here");
            out.segments.push_back(seg);
        }
    // The check's verdict on the track: optional, one or the other.
    if (f.ok() && j.contains("par")) out.par = float(f.number(j, "par", "par", 0, 3600));
    // The slack of 100 m on both sides is there because the ground goes on beyond the segments:
    // buildProfile lays 52 m behind the start and 86 m past the last segment, walls included.
    if (f.ok() && j.contains("stuckAt"))
        out.stuckAt = float(f.number(j, "stuckAt", "stuckAt", -100, double(LevelData::kMaxTrackLength) + 100));
    if (f.ok() && out.par && out.stuckAt) f.fail("stuckAt", "a level checked finishable (par) got stuck nowhere");
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    return true;
}
}  // namespace

bool loadLevelFile(const std::filesystem::path& file, LevelData& out, std::string& error) {
    DataFile f;
    if (!f.load(file)) {
        error = f.error();
        return false;
    }
    return readLevel(f, file.string(), out, error);
}

bool loadLevelText(std::string_view text, const std::string& origin, LevelData& out, std::string& error) {
    DataFile f;
    if (!f.parse(text, origin)) {
        error = f.error();
        return false;
    }
    return readLevel(f, origin, out, error);
}

namespace {
// The shortest text that reads back (as the loader reads it: a double, then a float) to `v`.
std::string numberText(float v) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    double back = 0;
    std::from_chars(buf, end, back);
    // The short digits are only sure to give `v` when parsed straight to a float; going through a
    // double rounds twice and can land on a neighbour. Then the double's own digits are written.
    // 0.1f passes the test and stays "0.1", where the double form would be 0.10000000149011612.
    if (float(back) != v) end = std::to_chars(buf, buf + sizeof buf, double(v)).ptr;
    return std::string(buf, end);
}

// Indexed by LevelData::theme, so the order must match the numbers readLevel assigns.
const char* kThemeNames[] = {"desert", "jungle", "snow"};
}  // namespace

std::string levelCheckText(std::optional<float> par, std::optional<float> stuckAt) {
    char buf[48] = "";
    // `par` wins if both are set, and with neither the buffer stays empty. Metres are rounded:
    // 63.6 shows as "STUCK AT 64 M".
    if (par)
        std::snprintf(buf, sizeof buf, "PAR %.2f S", double(*par));
    else if (stuckAt)
        std::snprintf(buf, sizeof buf, "STUCK AT %.0f M", double(*stuckAt));
    return buf;
}

std::string levelFileText(const LevelData& level) {
    auto field = [](const char* key, const std::string& value) { return std::string(", \"") + key + "\": " + value; };
    std::string out = "{\n";
    out += "  \"format\": " + std::to_string(LevelData::kFormat) + ",\n";
    out += "  \"number\": " + std::to_string(level.number) + ",\n";
    // Dumped by the JSON library: quotes, backslashes and control characters escaped.
    out += "  \"name\": " + nlohmann::json(level.name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           ",\n";
    const bool knownTheme = level.theme >= 0 && size_t(level.theme) < std::size(kThemeNames);
    // A theme out of the list is written as its number, which the loader refuses as it should.
    out += std::string("  \"theme\": ") +
           (knownTheme ? "\"" + std::string(kThemeNames[level.theme]) + "\"" : std::to_string(level.theme)) + ",\n";
    out += "  \"reward\": " + std::to_string(level.reward) + ",\n";
    out += "  \"fieldPace\": " + numberText(level.fieldPace) + ",\n";
    if (level.par) out += "  \"par\": " + numberText(*level.par) + ",\n";
    if (level.stuckAt) out += "  \"stuckAt\": " + numberText(*level.stuckAt) + ",\n";
    out += "  \"segments\": [";
    for (size_t i = 0; i < level.segments.size(); ++i) {
        const auto& seg = level.segments[i];
        out += i ? ",\n    " : "\n    ";
        out += std::string("{\"type\": \"") + segmentRules::kindName(seg.kind) + "\"";
        // Only the fields listed for the kind are written; a derived length is left out and worked
        // out again on loading.
        for (const auto& f : segmentRules::fields(seg.kind)) out += field(f.name, numberText(f.of(seg)));
        out += "}";
    }
    out += level.segments.empty() ? "]\n" : "\n  ]\n";
    out += "}\n";
    return out;
}

bool loadAllLevels(const std::filesystem::path& assetsDir, std::vector<LevelData>& out, std::string& error) {
    out.clear();
    DataFile index;
    auto indexPath = assetsDir / "levels" / "index.json";
    if (!index.load(indexPath)) {
        error = index.error();
        return false;
    }
    const auto* files = index.array(index.root(), "levels", "levels");
    if (files && files->empty()) index.fail("levels", "lists no level");
    if (!index.ok()) {
        error = index.error();
        return false;
    }
    for (size_t i = 0; i < files->size(); ++i) {
        const auto& entry = (*files)[i];
        if (!entry.is_string()) {
            error = indexPath.string() + ": levels[" + std::to_string(i) + "]: expected a file name";
            return false;
        }
        std::string name = entry.get<std::string>();
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
            error = indexPath.string() + ": levels[" + std::to_string(i) + "]: a plain file name is expected";
            return false;
        }
        LevelData level;
        if (!loadLevelFile(assetsDir / "levels" / name, level, error)) return false;
        // The first entry must be level 1, the second level 2 and so on, which also rules out gaps
        // and duplicates. Levels accepted before a failure remain in `out`.
        if (level.number != int(i) + 1) {
            error = level.file + ": number: expected " + std::to_string(i + 1) + " (its place in index.json), got " +
                    std::to_string(level.number);
            return false;
        }
        out.push_back(std::move(level));
    }
    return true;
}

float TerrainProfile::heightAt(float x) const {
    if (points.empty()) return 0;
    if (x <= points.front().x) return points.front().y;
    if (x >= points.back().x) return points.back().y;
    // Finds the first point at or right of x. The two early returns leave x strictly between the
    // ends, so `it` is neither begin nor end and `it - 1` exists. Between (0, 0) and (1, 2), x =
    // 0.25 gives 0.5.
    auto it = std::lower_bound(points.begin(), points.end(), x, [](const glm::vec2& p, float v) { return p.x < v; });
    const glm::vec2& b = *it;
    const glm::vec2& a = *(it - 1);
    float t = (x - a.x) / std::max(1e-6f, b.x - a.x);
    return a.y + (b.y - a.y) * t;
}

namespace {
// Height offset of a segment at local x (0..length), relative to the height where it starts.
float segmentHeight(const TerrainSegment& s, float x) {
    using K = TerrainSegment::Kind;
    // A segment without length counts as passed, which avoids dividing by zero.
    float t = s.length > 0 ? std::clamp(x / s.length, 0.0f, 1.0f) : 1.0f;
    switch (s.kind) {
        case K::flat: return 0;
        case K::hills: {
            // Whole waves only, so the segment ends where it began.
            float waves = std::max(1.0f, std::round(s.length / s.spacing));
            // Length 50 with spacing 20 is 2.5 waves, rounded to 3, so the real wavelength is
            // about 16.7. The halved (1 - cos) runs from 0 to 1, so crests reach the full height.
            return s.height * 0.5f * (1 - std::cos(2 * kPi * waves * t));
        }
        case K::bumps: {
            float count = std::max(1.0f, std::floor(s.length / s.spacing));
            // At t = 1 the remainder is 0, which lies in the flat part, so the segment ends level.
            float local = std::fmod(t * count, 1.0f);
            // A bump over the middle 60 % of each spacing.
            if (local < 0.2f || local > 0.8f) return 0;
            float u = (local - 0.2f) / 0.6f;
            return s.height * 0.5f * (1 - std::cos(2 * kPi * u));
        }
        case K::slope: return s.height * 0.5f * (1 - std::cos(kPi * t));
        case K::kicker: return s.height * t * t;  // steepens toward the lip
        case K::gap: {
            // Walls of about 35 degrees and a flat floor.
            float wall = std::min(s.height / 0.7f, s.length * 0.35f);
            // A gap 20 long and 3.5 deep gets walls of 5 and a floor of 10. The 35 % cap keeps at
            // least 30 % of the width as floor however deep it is.
            float xx = t * s.length;
            if (xx < wall) return -s.height * 0.5f * (1 - std::cos(kPi * xx / wall));
            if (xx > s.length - wall) return -s.height * 0.5f * (1 - std::cos(kPi * (s.length - xx) / wall));
            return -s.height;
        }
        case K::drop: return -s.height * 0.5f * (1 - std::cos(kPi * t));
        case K::cliff: return -s.height * t;
    }
    return 0;
}

// How far the segment raises the ground from its start to its end.
float segmentRise(const TerrainSegment& s) {
    using K = TerrainSegment::Kind;
    // Has to equal segmentHeight at the full length, or the next segment would start with a step
    // in the ground.
    switch (s.kind) {
        case K::slope: return s.height;
        case K::kicker: return s.height;
        case K::drop:
        case K::cliff: return -s.height;
        default: return 0;
    }
}
}  // namespace

TerrainProfile buildProfile(const LevelData& level, float step) {
    TerrainProfile p;
    // A step of zero or less would keep the run-up and run-out loops from ever ending.
    step = std::clamp(step, 0.1f, 5.0f);
    // Drops a point that does not lie further right than the last one, so at a shared x the first
    // point stays. heightAt's binary search depends on this order.
    auto add = [&](float x, float y) {
        if (!p.points.empty() && x <= p.points.back().x + 1e-4f) return;
        p.points.emplace_back(x, y);
    };
    // The wall behind the start.
    add(-kRunUp - 12, kWallHeight);
    add(-kRunUp - 4, kWallHeight);
    for (float x = -kRunUp; x < 0; x += step) add(x, 0);
    float x0 = 0, y0 = 0;
    for (const auto& s : level.segments) {
        p.segmentX.push_back(x0);
        // Rounded up so samples are never wider than `step`: length 10 at 0.75 gives 14 pieces of
        // about 0.71. The end point is left to whatever comes next, which starts at the same x.
        int n = std::max(1, int(std::ceil(s.length / step)));
        for (int i = 0; i < n; ++i) {
            float lx = s.length * float(i) / float(n);
            add(x0 + lx, y0 + segmentHeight(s, lx));
        }
        x0 += s.length;
        y0 += segmentRise(s);
        // A kicker ends at its lip: the ground falls back to the kicker's base in a short, steep face
        // that the bike flies over.
        if (s.kind == TerrainSegment::Kind::kicker) {
            // A kicker of length 8 and height 2 starting at (100, 0) has its lip at (108, 2), then
            // (109.5, 1) and (111, 0), where the next segment begins.
            add(x0, y0);
            add(x0 + 1.5f, y0 - s.height * 0.5f);
            add(x0 + 3.0f, y0 - s.height);
            x0 += 3.0f;
            y0 -= s.height;
        }
    }
    p.segmentX.push_back(x0);
    p.startX = 0;
    // The line stands 10 m into the run-out, leaving 60 m of level ground before the end wall.
    p.finishX = x0 + 10;
    for (float x = x0; x < x0 + kRunOut; x += step) add(x, y0);
    float end = x0 + kRunOut;
    // Stepping need not land on `end`, so the foot of the wall is added explicitly.
    add(end, y0);
    add(end + 8, y0 + kWallHeight);
    add(end + 16, y0 + kWallHeight);
    p.lowestY = p.points.front().y;
    for (auto& q : p.points) p.lowestY = std::min(p.lowestY, q.y);
    return p;
}
