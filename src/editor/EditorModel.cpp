/*
 * Holds the edited level as whole-state snapshots and funnels its edits through one template,
 * which works on a copy and commits it only if the change succeeds. The public operations supply
 * the change as a lambda that returns false to refuse. Undo and redo move complete states,
 * selection included, between two stacks. A drag holds back the history until it ends, while the
 * revision number still rises with every live change.
 */
#include "editor/EditorModel.h"

#include <algorithm>
#include <cmath>

using Kind = TerrainSegment::Kind;

EditorModel::EditorModel() { reset(blank()); }

LevelData EditorModel::blank() {
    LevelData l;
    l.number = 1;  // a level file needs one; a user level's place is its name
    l.name = "My Level";
    l.theme = 0;
    l.segments = {segmentRules::fresh(Kind::flat)};
    l.segments[0].length = 60;
    return l;
}

void EditorModel::reset(const LevelData& level) {
    now_ = State{level, -1};
    // Size is put right before the fitting loop, so that the loop sees only segments that stay,
    // and the fallback segment is fitted like the rest.
    if (now_.level.segments.size() > LevelData::kMaxSegments) now_.level.segments.resize(LevelData::kMaxSegments);
    if (now_.level.segments.empty()) now_.level.segments = blank().segments;
    for (auto& s : now_.level.segments) segmentRules::fit(s, SegmentField::Slot::length);
    now_.level.theme = std::clamp(now_.level.theme, 0, 2);
    now_.level.number = std::clamp(now_.level.number, 1, 999);
    undo_.clear();
    redo_.clear();
    dragging_ = false;
    // The revision is raised, not set back to zero, so a view that remembers the old number still
    // notices the new level.
    bump();
}

// The pointer leads into the current state and must not be kept across an edit, undo, redo or
// reset, which replace that state.
const TerrainSegment* EditorModel::selectedSegment() const {
    const int i = now_.selected;
    return i >= 0 && size_t(i) < now_.level.segments.size() ? &now_.level.segments[size_t(i)] : nullptr;
}

float EditorModel::trackLength(const LevelData& l) const {
    float sum = 0;
    for (const auto& s : l.segments) sum += s.length;
    return sum;
}

template <class Change>
bool EditorModel::edit(Change change) {
    // The change runs on a copy, so a lambda may alter it and still return false without leaving a
    // trace. A change that alters nothing makes no undo step.
    State next = now_;
    if (!change(next) || next == now_) return false;
    // A check's verdict holds for the track it rode, not for the changed one.
    if (next.level != now_.level) next.level.par.reset(), next.level.stuckAt.reset();
    // During a drag the history stays untouched; endDrag() adds the single step.
    if (!dragging_) {
        undo_.push_back(now_);
        if (undo_.size() > kMaxHistory) undo_.erase(undo_.begin());
        redo_.clear();
    }
    now_ = std::move(next);
    bump();
    return true;
}

void EditorModel::select(int index) {
    const int n = int(now_.level.segments.size());
    // An index out of range means no selection. Choosing what is already chosen returns early, so
    // views do not redraw for nothing.
    const int s = index >= 0 && index < n ? index : -1;
    if (s == now_.selected) return;
    now_.selected = s;
    bump();
}

bool EditorModel::add(Kind kind) {
    return edit([&](State& st) {
        auto& segs = st.level.segments;
        TerrainSegment s = segmentRules::fresh(kind);
        if (segs.size() >= LevelData::kMaxSegments || trackLength(st.level) + s.length > LevelData::kMaxTrackLength)
            return false;
        const size_t at = st.selected >= 0 ? size_t(st.selected) + 1 : segs.size();
        segs.insert(segs.begin() + std::ptrdiff_t(at), s);
        st.selected = int(at);
        return true;
    });
}

bool EditorModel::removeSelected() {
    return edit([&](State& st) {
        auto& segs = st.level.segments;
        if (st.selected < 0 || size_t(st.selected) >= segs.size() || segs.size() <= 1) return false;
        segs.erase(segs.begin() + st.selected);
        // The selection passes to the segment that moves into the gap. After removing the last of
        // three (index 2), two remain and index 1 is selected.
        st.selected = std::min(st.selected, int(segs.size()) - 1);
        return true;
    });
}

bool EditorModel::moveSelected(int index) {
    return edit([&](State& st) {
        auto& segs = st.level.segments;
        const int n = int(segs.size());
        if (st.selected < 0 || st.selected >= n) return false;
        const int to = std::clamp(index, 0, n - 1);
        if (to == st.selected) return false;
        TerrainSegment moved = segs[size_t(st.selected)];
        segs.erase(segs.begin() + st.selected);
        // The target is the position in the finished list. Moving A in A B C D to 2 first leaves B
        // C D, and inserting at 2 gives B C A D.
        segs.insert(segs.begin() + to, moved);
        st.selected = to;
        return true;
    });
}

float EditorModel::stepOf(const SegmentField& f) const {
    if (!snap) return 0.1f;
    return f.isHeight() ? kHeightGrid : kLengthGrid;
}

bool EditorModel::setField(size_t field, float value) {
    return edit([&](State& st) {
        if (st.selected < 0 || size_t(st.selected) >= st.level.segments.size() || !std::isfinite(value)) return false;
        TerrainSegment& s = st.level.segments[size_t(st.selected)];
        const auto& fs = segmentRules::fields(s.kind);
        if (field >= fs.size()) return false;
        const SegmentField& f = fs[field];
        const float step = snap ? stepOf(f) : 0.0f;
        // On the 0.25 grid, 1.3 becomes round(5.2) * 0.25 = 1.25. With snapping off the value is
        // taken as given; the tenth from stepOf() only serves nudge().
        f.of(s) = step > 0 ? std::round(value / step) * step : value;
        segmentRules::fit(s, f.slot);
        // The whole track stays under its cap: a segment grows only into the room that is left.
        const float others = trackLength(st.level) - s.length;
        if (others + s.length > LevelData::kMaxTrackLength) {
            // Rounds down so the sum cannot pass the cap: with 50.5 m of room the segment gets 50.
            // Fitting may change that length again, hence the second test, which refuses the edit.
            s.length = std::floor(LevelData::kMaxTrackLength - others);
            segmentRules::fit(s, SegmentField::Slot::length);
            if (others + s.length > LevelData::kMaxTrackLength) return false;
        }
        return true;
    });
}

bool EditorModel::nudge(size_t field, int direction) {
    const TerrainSegment* s = selectedSegment();
    if (!s) return false;
    const auto& fs = segmentRules::fields(s->kind);
    if (field >= fs.size()) return false;
    const float step = stepOf(fs[field]);
    return setField(field, fs[field].of(*s) + float(direction > 0 ? 1 : -1) * step);
}

bool EditorModel::setTheme(int theme) {
    return edit([&](State& st) {
        if (theme < 0 || theme > 2) return false;
        st.level.theme = theme;
        return true;
    });
}

bool EditorModel::setName(const std::string& name) {
    return edit([&](State& st) {
        st.level.name = name;
        return true;
    });
}

void EditorModel::setVerdict(std::optional<float> par, std::optional<float> stuckAt) {
    now_.level.par = par;
    now_.level.stuckAt = stuckAt;
    bump();
}

void EditorModel::beginDrag() {
    if (dragging_) return;
    dragging_ = true;
    dragStart_ = now_;
}

void EditorModel::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // A drag that ends where it began leaves no undo step and keeps the redo stack.
    if (now_.level == dragStart_.level) return;
    undo_.push_back(dragStart_);
    if (undo_.size() > kMaxHistory) undo_.erase(undo_.begin());
    redo_.clear();
}

bool EditorModel::undo() {
    // Refused during a drag, because the state it started from is not on the stack yet.
    if (dragging_ || undo_.empty()) return false;
    redo_.push_back(now_);
    now_ = undo_.back();
    undo_.pop_back();
    bump();
    return true;
}

bool EditorModel::redo() {
    if (dragging_ || redo_.empty()) return false;
    undo_.push_back(now_);
    now_ = redo_.back();
    redo_.pop_back();
    bump();
    return true;
}
