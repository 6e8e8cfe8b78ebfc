#pragma once
// What each kind of track segment holds in a level file (docs/LEVELS.md): its name, its fields with
// their ranges and the steepness rules between them. The loader reads and the writer writes by these,
// and the editor keeps every edit inside them, so a level it saves always loads.
#include <optional>
#include <string>
#include <vector>

#include "race/LevelData.h"

struct SegmentField {
    enum class Slot { length, height, spacing };
    const char* name;  // as the file names it
    Slot slot;  // where TerrainSegment keeps it
    double lo, hi;  // as the file's numbers are read (a double, then kept as a float)
    /// A length-like field snaps to whole metres, a height-like one to quarter metres.
    bool isHeight() const { return slot == Slot::height; }
    float& of(TerrainSegment& s) const;
    float of(const TerrainSegment& s) const;
};

namespace segmentRules {

/// Every kind in the order of the format's list.
const std::vector<TerrainSegment::Kind>& kinds();
/// The kind's name in a file ("flat", "kicker", ...), and the kind a name names.
const char* kindName(TerrainSegment::Kind kind);
std::optional<TerrainSegment::Kind> kindNamed(const std::string& name);
/// The fields a segment of this kind has in a file (a cliff's length is its depth's, not a field).
const std::vector<SegmentField>& fields(TerrainSegment::Kind kind);
/// Whether the segment keeps its kind's steepness rule (a slope under 40 degrees, a kicker's lip and a
/// drop at or under 45), in the loader's own arithmetic; `steepnessRule` says what a broken one breaks.
bool steepnessHolds(const TerrainSegment& s);
const char* steepnessRule(TerrainSegment::Kind kind);
/// Fills what a kind does not read from a file: a cliff's length, which its depth gives.
void deriveLength(TerrainSegment& s);
/// A new segment of this kind with values a rider gets over.
TerrainSegment fresh(TerrainSegment::Kind kind);
/// Puts the segment inside its fields' ranges and its kind's steepness rule. When the rule is broken the
/// field `keep` (the one being edited) gives way: a height lowers to what the length allows, a length
/// grows to what the height needs (within its range; else the height gives way after all). A cliff's
/// length follows its depth.
void fit(TerrainSegment& s, SegmentField::Slot keep);
/// The horizontal room a segment takes on the ground (a kicker's 3 m face back down included).
float groundLength(const TerrainSegment& s);

}  // namespace segmentRules
