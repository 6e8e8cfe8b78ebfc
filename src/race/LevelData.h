#pragma once
// A level as its data file describes it: number, theme, reward and the track as a list of terrain
// segments, which `buildProfile` turns into the ground's height profile.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct TerrainSegment {
    enum class Kind { flat, hills, bumps, slope, kicker, gap, drop, cliff };
    Kind kind = Kind::flat;
    float length = 0;  // horizontal extent (for a gap: its width)
    float height = 0;  // hills: amplitude; bumps: bump height; slope: rise (negative: descent);
                       // kicker: lip height; gap: depth; drop: depth; cliff: depth
    float spacing = 0;  // hills: wavelength; bumps: distance between bumps
    bool operator==(const TerrainSegment&) const = default;
};

struct LevelData {
    /// The level format this game reads (docs/LEVELS.md); a file without "format" is of format 1.
    static constexpr int kFormat = 1;
    /// Caps that keep a level from a stranger within what a race can build and hold.
    static constexpr size_t kMaxSegments = 400;
    static constexpr float kMaxTrackLength = 20000;  // metres, start line to the end of the last segment

    int number = 0;
    std::string name;
    int theme = 0;  // 0 desert, 1 jungle, 2 snow
    int reward = 0;
    /// How fast the computer riders of the four- and six-rider races go here: a factor on their pace
    /// (1: as their templates ride).
    float fieldPace = 1;
    std::vector<TerrainSegment> segments;
    /// The autopilot's check of this very track, when it has been checked (a user level, by the editor's
    /// save): its finish time (par, seconds) or where it got stuck (metres from the start line).
    std::optional<float> par, stuckAt;
    std::string file;  // where it was read from (not written to a file)
    bool operator==(const LevelData&) const = default;
};

struct TerrainProfile {
    std::vector<glm::vec2> points;  // the ground surface, x strictly increasing
    float startX = 0;  // where the grid stands
    float finishX = 0;  // the finish line
    float lowestY = 0;
    /// Where each segment starts, then where the last one ends (a kicker's face included): one more
    /// entry than the level has segments.
    std::vector<float> segmentX;
    /// Height of the ground at x (linear between points; ends clamp).
    float heightAt(float x) const;
};

/// Reads one level file; on failure returns false with `error` naming the file and the field.
bool loadLevelFile(const std::filesystem::path& file, LevelData& out, std::string& error);
/// The same loader on a file's contents; `origin` is the name messages and `out.file` give it.
bool loadLevelText(std::string_view text, const std::string& origin, LevelData& out, std::string& error);
/// The one writer of the level format: every field but `file` (and a cliff's length, which its depth
/// gives), so that loading the text gives the level back exactly: each number is written with as few
/// digits as read back to the same float.
std::string levelFileText(const LevelData& level);
/// What the check found, as the game shows it: "PAR 23.10 S", "STUCK AT 64 M", or "" when unchecked.
std::string levelCheckText(std::optional<float> par, std::optional<float> stuckAt);
/// Reads assets/levels/index.json and every level it lists, in order; the level numbers must run 1..n.
bool loadAllLevels(const std::filesystem::path& assetsDir, std::vector<LevelData>& out, std::string& error);

/// The ground of a level: a run-up behind the start, the segments, a run-out past the finish and
/// walls at both ends so no bike can leave the world. Points are about `step` apart.
TerrainProfile buildProfile(const LevelData& level, float step = 0.75f);
