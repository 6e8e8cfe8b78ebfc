#pragma once
// Which pixels of each row later opaque drawing will paint over, so the software renderer can skip
// them in what lies behind (sky under the ground, far hills under near hills). Kept per row as one
// interval that grows as the queued commands are walked from the front back; each growth is
// remembered with the command that caused it, so a command is hidden only by commands drawn after it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class RowCoverage {
public:
    /// Forgets everything and sizes for `rows` rows.
    void reset(int rows);
    /// Adds pixels [x0, x1) of row `y` as covered by the command being walked (call commit after it).
    /// A row keeps its widest covered interval, plus one more that may join it later (the spans of
    /// neighbouring triangles arrive in any order).
    void add(int y, int x0, int x1) {
        if (y < 0 || y >= int(main_.size()) || x0 >= x1) return;
        Span& m = main_[size_t(y)];
        Span& p = spare_[size_t(y)];
        const Span s{x0, x1};
        if (m.empty()) {
            m = s;
        } else if (m.touches(s)) {
            m.grow(s);
            if (!p.empty() && m.touches(p)) {
                m.grow(p);
                p = {};
            }
        } else if (!p.empty() && p.touches(s)) {
            p.grow(s);
            if (m.touches(p)) {
                m.grow(p);
                p = {};
            } else if (p.width() > m.width()) {
                std::swap(m, p);
            }
        } else if (p.empty() || s.width() > p.width()) {
            p = s;
            if (p.width() > m.width()) std::swap(m, p);
            return;  // the spare changed; the hidden interval changes only when it joins
        } else {
            return;
        }
        if (!dirty_[size_t(y)]) {
            dirty_[size_t(y)] = 1;
            touched_.push_back(y);
        }
    }
    /// While walking: whether row `y` already counts [x0, x1) as covered.
    bool covers(int y, int x0, int x1) const {
        if (y < 0 || y >= int(main_.size())) return false;
        const Span& m = main_[size_t(y)];
        return m.l <= x0 && m.r >= x1;
    }
    /// Ends the walk over command `command`: what it added hides pixels of commands before it.
    /// Commands must be committed in decreasing order.
    void commit(int command);
    /// Starts drawing: queries must then come in increasing command order.
    void startDrawing();
    /// The pixels [l, r) of row `y` that commands after `command` paint opaquely (l >= r: none).
    void hidden(int y, int command, int& l, int& r) {
        l = r = 0;
        if (y < 0 || y >= int(cursor_.size())) return;
        const std::vector<Snap>& s = rows_[size_t(y)];
        int& c = cursor_[size_t(y)];
        while (c > 0 && s[size_t(c - 1)].command <= command) --c;
        if (c == 0) return;
        l = s[size_t(c - 1)].l;
        r = s[size_t(c - 1)].r;
    }
    /// Whether any row has coverage at all.
    bool empty() const { return !any_; }

private:
    struct Span {
        int l = 0, r = 0;
        bool empty() const { return l >= r; }
        int width() const { return r - l; }
        bool touches(const Span& o) const { return o.r >= l && o.l <= r; }
        void grow(const Span& o) {
            l = std::min(l, o.l);
            r = std::max(r, o.r);
        }
    };
    struct Snap {
        int command;
        int l, r;
    };
    std::vector<std::vector<Snap>> rows_;  // per row, in decreasing command order, growing intervals
    std::vector<Span> main_, spare_;
    std::vector<uint8_t> dirty_;
    std::vector<int> touched_;
    std::vector<int> cursor_;
    bool any_ = false;
};

}  // namespace eng
