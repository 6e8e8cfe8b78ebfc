#pragma once
// The few plain types that drawables, the draw context and the drawing back ends share.
#include <cstdint>

#include "engine/core/Color.h"

namespace eng {

/// A colour packed as bytes R, G, B, A in memory order (0xAABBGGRR read as a little-endian word),
/// the layout of sprites and of the drawing surface.
inline uint32_t packColor(const Color& c) {
    return uint32_t(colorByte(c.r)) | uint32_t(colorByte(c.g)) << 8 | uint32_t(colorByte(c.b)) << 16 |
           uint32_t(colorByte(c.a)) << 24;
}
inline uint32_t packRGBA(int r, int g, int b, int a = 255) {
    return uint32_t(r & 255) | uint32_t(g & 255) << 8 | uint32_t(b & 255) << 16 | uint32_t(a & 255) << 24;
}
inline uint8_t channelR(uint32_t c) { return uint8_t(c); }
inline uint8_t channelG(uint32_t c) { return uint8_t(c >> 8); }
inline uint8_t channelB(uint32_t c) { return uint8_t(c >> 16); }
inline uint8_t channelA(uint32_t c) { return uint8_t(c >> 24); }

/// One corner of a drawn triangle: screen pixels (origin top-left), a colour and texture coordinates
/// (0..1 across the texture; values outside repeat).
struct DrawVertex {
    float x = 0, y = 0;
    uint32_t color = 0xffffffffu;
    float u = 0, v = 0;
};

/// A pixel rectangle on the target.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// A rectangle of screen pixels with fractional edges (origin top-left, y down).
struct ScreenRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    /// Whether the two share any area once this one is grown by `margin` pixels on every side.
    bool overlaps(const ScreenRect& o, float margin = 0) const {
        return left - margin < o.right && o.left < right + margin && top - margin < o.bottom && o.top < bottom + margin;
    }
};

}  // namespace eng
