#pragma once
#include <cstdint>

namespace eng {

/// An RGBA colour with float channels 0..1, as interface and sprite tints use it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return Color(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f);
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// Channel as a byte 0..255, rounded and clamped.
inline uint8_t colorByte(float c) {
    if (!(c > 0.0f)) return 0;
    if (c >= 1.0f) return 255;
    // c is in (0, 1) here, so adding a half and truncating rounds to nearest.
    return uint8_t(c * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

}  // namespace eng
