#pragma once

namespace eng {

/// The drawable area in pixels (the window's, or the headless surface's). Screen points have their
/// origin at the top-left corner with y growing downward, as SDL reports pointer positions.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? float(width_) / float(height_) : 1.0f; }
    /// Set by the window or the headless surface; sizes below 1 are raised to 1.
    static void setSize(int w, int h) {
        width_ = w < 1 ? 1 : w;
        height_ = h < 1 ? 1 : h;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace eng
