/*
 * Keeps terrain segments within the limits of their kind. The table from fields gives each kind
 * its editable values and ranges, and SegmentField::of maps a table entry to the member it stands
 * for, so one loop can clamp every kind. fit applies those ranges and then the steepness rule,
 * trading length against height through minLengthFor and maxHeightFor. fresh passes its defaults
 * through fit too, so a new segment obeys the same rules.
 */
#include "race/SegmentRules.h"

#include <algorithm>
#include <cmath>

namespace {
using K = TerrainSegment::Kind;
using Slot = SegmentField::Slot;
constexpr float kPi = 3.14159265358979f;
// Margins inside the loader's steepness limits, so a value at the limit survives a float round trip.
constexpr float kInside = 0.999f;
constexpr float kKickerFace = 3.0f;  // buildProfile's face behind a kicker's lip

// The largest height a length allows, a little inside the rule.
float maxHeightFor(const TerrainSegment& s) {
    // Each case is the inequality of steepnessHolds solved for height, so the two must change
    // together. A slope 40 long allows 40 * 0.85 / 1.5708 * 0.999, about 21.62. Kinds without a
    // steepness rule get a bound too large to matter.
    switch (s.kind) {
        case K::slope: return s.length * 0.85f / (kPi / 2) * kInside;
        case K::kicker: return s.length / 2 * kInside;
        case K::drop: return s.length / (kPi / 2) * kInside;
        default: return 1e9f;
    }
}
// The same inequality solved for length; dividing by kInside makes the result slightly longer than
// the bare limit. A drop 10 deep needs about 15.72.
float minLengthFor(const TerrainSegment& s) {
    const float h = std::fabs(s.height);
    switch (s.kind) {
        case K::slope: return h * (kPi / 2) / 0.85f / kInside;
        case K::kicker: return h * 2 / kInside;
        case K::drop: return h * (kPi / 2) / kInside;
        default: return 0;
    }
}
}  // namespace

float& SegmentField::of(TerrainSegment& s) const {
    return slot == Slot::length ? s.length : slot == Slot::height ? s.height : s.spacing;
}
float SegmentField::of(const TerrainSegment& s) const {
    return slot == Slot::length ? s.length : slot == Slot::height ? s.height : s.spacing;
}

namespace segmentRules {

const std::vector<K>& kinds() {
    static const std::vector<K> all = {K::flat, K::hills, K::bumps, K::slope, K::kicker, K::gap, K::drop, K::cliff};
    return all;
}

namespace {
// Indexed by the numeric value of the kind, so the order must match the enum and a new kind needs
// its name at the same place.
const char* kNames[] = {"flat", "hills", "bumps", "slope", "kicker", "gap", "drop", "cliff"};
// A cliff's face falls two units for every unit ahead: a bike flies off it rather than riding down.
constexpr float kCliffSteepness = 2.0f;
}  // namespace

const char* kindName(K kind) {
    const auto i = size_t(kind);
    return i < std::size(kNames) ? kNames[i] : "?";
}

std::optional<K> kindNamed(const std::string& name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return K(i);
    return std::nullopt;
}

// A value exactly at the limit passes. So does NaN, because its comparison is false, which is why
// fit replaces non-finite values before asking. Slopes may fall as well as rise, hence the
// absolute height.
bool steepnessHolds(const TerrainSegment& s) {
    switch (s.kind) {
        case K::slope: return !(std::fabs(s.height) * kPi / 2 > s.length * 0.85f);
        case K::kicker: return !(s.height * 2 > s.length * 1.0f);
        case K::drop: return !(s.height * kPi / 2 > s.length * 1.0f);
        default: return true;
    }
}

const char* steepnessRule(K kind) {
    switch (kind) {
        case K::slope: return "too steep for its length (steepest part above 40 degrees)";
        case K::kicker: return "too steep for its length (lip above 45 degrees)";
        case K::drop: return "too deep for its length (steepest part above 45 degrees)";
        default: return "";
    }
}

// A cliff's length is not an editable field: it follows from the depth, so a depth of 4 gives a
// length of 2. Call this again whenever the depth changes.
void deriveLength(TerrainSegment& s) {
    if (s.kind == K::cliff) s.length = s.height / kCliffSteepness;
}

// The labels differ by kind but share three slots: a gap's width is its length. Except for cliff,
// the length slot comes first, and fit relies on that when it reads the upper limit from entry 0.
const std::vector<SegmentField>& fields(K kind) {
    static const std::vector<SegmentField> flat = {{"length", Slot::length, 1, 2000}};
    static const std::vector<SegmentField> hills = {
        {"length", Slot::length, 1, 2000}, {"amplitude", Slot::height, 0, 30}, {"wavelength", Slot::spacing, 8, 400}};
    static const std::vector<SegmentField> bumps = {
        {"length", Slot::length, 1, 2000}, {"height", Slot::height, 0, 5}, {"spacing", Slot::spacing, 2, 100}};
    static const std::vector<SegmentField> slope = {{"length", Slot::length, 1, 2000},
                                                    {"rise", Slot::height, -200, 200}};
    static const std::vector<SegmentField> kicker = {{"length", Slot::length, 2, 100},
                                                     {"height", Slot::height, 0.2, 15}};
    static const std::vector<SegmentField> gap = {{"width", Slot::length, 4, 80}, {"depth", Slot::height, 0.5, 8}};
    static const std::vector<SegmentField> drop = {{"length", Slot::length, 10, 600}, {"depth", Slot::height, 1, 200}};
    static const std::vector<SegmentField> cliff = {{"depth", Slot::height, 1, 30}};
    switch (kind) {
        case K::flat: return flat;
        case K::hills: return hills;
        case K::bumps: return bumps;
        case K::slope: return slope;
        case K::kicker: return kicker;
        case K::gap: return gap;
        case K::drop: return drop;
        case K::cliff: return cliff;
    }
    return flat;
}

TerrainSegment fresh(K kind) {
    TerrainSegment s;
    s.kind = kind;
    switch (kind) {
        case K::flat: s.length = 30; break;
        case K::hills: s.length = 120, s.height = 3, s.spacing = 40; break;
        case K::bumps: s.length = 30, s.height = 0.5f, s.spacing = 5; break;
        case K::slope: s.length = 40, s.height = 8; break;
        case K::kicker: s.length = 12, s.height = 2.5f; break;
        case K::gap: s.length = 12, s.height = 3; break;
        case K::drop: s.length = 40, s.height = 10; break;
        case K::cliff: s.height = 4; break;
    }
    // Clears the fields the kind does not use and gives a cliff its length.
    fit(s, Slot::length);
    return s;
}

// When the segment is too steep, keep names the value to preserve. A slope 40 long and 50 high
// becomes 93 long if the height is kept, or 21.62 high otherwise.
void fit(TerrainSegment& s, Slot keep) {
    const auto& fs = fields(s.kind);
    auto clampAll = [&] {
        for (const auto& f : fs) {
            float& v = f.of(s);
            // Clamping NaN would return NaN, so non-finite values go to the lower limit instead.
            v = std::isfinite(v) ? std::clamp(v, float(f.lo), float(f.hi)) : float(f.lo);
        }
    };
    clampAll();
    // Fields a kind does not have are not written: keep them at 0 so equal levels compare equal.
    if (s.kind == K::flat || s.kind == K::slope || s.kind == K::kicker || s.kind == K::gap || s.kind == K::drop ||
        s.kind == K::cliff)
        s.spacing = 0;
    if (s.kind == K::flat) s.height = 0;
    // Leaves before the length adjustment, since entry 0 of a cliff's table is its depth.
    if (s.kind == K::cliff) return deriveLength(s);
    if (steepnessHolds(s)) return;
    if (keep == Slot::height) s.length = std::min(float(fs[0].hi), std::ceil(minLengthFor(s)));
    // Reached with the rule still broken when the height was not the value to keep, or if the
    // capped length is still too short.
    if (!steepnessHolds(s)) {
        // Rounding the magnitude down to hundredths cannot push it back over the limit, and
        // restoring the sign keeps a falling slope falling.
        const float most = std::floor(maxHeightFor(s) * 100) / 100;
        s.height = s.height < 0 ? -most : most;
    }
    clampAll();
}

// A kicker covers more ground than its length says: one of length 12 takes 15.
float groundLength(const TerrainSegment& s) { return s.length + (s.kind == K::kicker ? kKickerFace : 0); }

}  // namespace segmentRules
