#pragma once
// The level being edited, with its selection and its undo and redo history. Every edit goes through
// here and is kept inside the loader's ranges and caps (segmentRules, LevelData's caps), so whatever
// the editor holds saves as a level that loads. A drag is many changes and one undo step.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "race/LevelData.h"
#include "race/SegmentRules.h"

class EditorModel {
public:
    /// Undo steps kept; the oldest go first.
    static constexpr size_t kMaxHistory = 300;
    static constexpr float kLengthGrid = 1.0f;  // metres
    static constexpr float kHeightGrid = 0.25f;

    struct State {
        LevelData level;
        int selected = -1;  // a segment's index, or -1
        bool operator==(const State&) const = default;
    };

    EditorModel();
    /// Starts over on `level` (fitted into the rules), nothing selected, no history.
    void reset(const LevelData& level);
    /// A new level: one stretch of flat ground, desert.
    static LevelData blank();

    const LevelData& level() const { return now_.level; }
    int selected() const { return now_.selected; }
    const TerrainSegment* selectedSegment() const;
    /// Moves on with each change, so a view knows when to draw the track again.
    int revision() const { return revision_; }

    /// Lengths snap to whole metres and heights to quarter metres while on.
    bool snap = true;

    /// Selection is no edit of its own; undo brings back the selection an edit was made with.
    void select(int index);
    /// Adds a segment after the selected one (at the end without one) and selects it. False (nothing
    /// changed) when the level already has the most segments or the track would grow too long.
    bool add(TerrainSegment::Kind kind);
    /// Removes the selected segment (never the last one left: a level needs one).
    bool removeSelected();
    /// Moves the selected segment to `index` in the list, keeping it selected.
    bool moveSelected(int index);
    /// Sets field `field` (an index into segmentRules::fields of its kind) of the selected segment, snapped
    /// and fitted to the rules.
    bool setField(size_t field, float value);
    /// One grid step up (+1) or down (-1) of that field (a tenth of a metre with snapping off).
    bool nudge(size_t field, int direction);
    bool setTheme(int theme);
    /// The level's name, as the player types it (the store judges it as a file name when saving).
    bool setName(const std::string& name);

    /// The check's verdict on the track as it stands (no undo step: it describes the track, it does not
    /// change it).
    void setVerdict(std::optional<float> par, std::optional<float> stuckAt);

    /// While a drag runs, changes are made live and the whole drag becomes one undo step at its end.
    void beginDrag();
    void endDrag();
    bool dragging() const { return dragging_; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    /// The grid step of a field (snapping on) or a tenth of a metre (off).
    float stepOf(const SegmentField& f) const;

private:
    template <class Change>
    bool edit(Change change);
    float trackLength(const LevelData& l) const;
    void bump() { ++revision_; }

    State now_;
    std::vector<State> undo_, redo_;
    State dragStart_;
    bool dragging_ = false;
    int revision_ = 0;
};
