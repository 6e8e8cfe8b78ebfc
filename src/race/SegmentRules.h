#pragma once
// What each kind of track segment may hold, as the level loader accepts it (docs/LEVELS.md): its
// fields with their ranges and the steepness rules between them. The editor keeps every edit inside
// these, so a level it saves always loads.
#include <string>
#include <vector>

#include "race/LevelData.h"

struct SegmentField {
    enum class Slot { length, height, spacing };
    const char* name;  // as the file names it
    Slot slot;  // where TerrainSegment keeps it
    float lo, hi;
    /// A length-like field snaps to whole metres, a height-like one to quarter metres.
    bool isHeight() const { return slot == Slot::height; }
    float& of(TerrainSegment& s) const;
    float of(const TerrainSegment& s) const;
};

namespace segmentRules {

/// Every kind in the order of the format's list.
const std::vector<TerrainSegment::Kind>& kinds();
/// The kind's name in a file ("flat", "kicker", ...).
const char* kindName(TerrainSegment::Kind kind);
/// The fields a segment of this kind has in a file (a cliff's length is its depth's, not a field).
const std::vector<SegmentField>& fields(TerrainSegment::Kind kind);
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
