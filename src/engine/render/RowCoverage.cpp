/*
 * Stores the intervals gathered in a front-to-back walk as per-row snapshots, then sets cursors so
 * drawing can read them in the opposite order.
 */
#include "engine/render/RowCoverage.h"

namespace eng {

void RowCoverage::reset(int rows) {
    if (rows < 0) rows = 0;
    rows_.resize(size_t(rows));
    for (auto& r : rows_) r.clear();
    main_.assign(size_t(rows), Span{});
    spare_.assign(size_t(rows), Span{});
    dirty_.assign(size_t(rows), 0);
    cursor_.assign(size_t(rows), 0);
    touched_.clear();
    any_ = false;
}

void RowCoverage::commit(int command) {
    for (int y : touched_) {
        rows_[size_t(y)].push_back({command, main_[size_t(y)].l, main_[size_t(y)].r});
        dirty_[size_t(y)] = 0;
    }
    any_ = any_ || !touched_.empty();
    touched_.clear();
}

void RowCoverage::startDrawing() {
    // The last snapshot has the lowest command and the widest interval; hidden() steps down from
    // there as commands advance.
    for (size_t y = 0; y < rows_.size(); ++y) cursor_[y] = int(rows_[y].size());
}

}  // namespace eng
