#pragma once
// A small scan-line rasteriser for the software drawing path: filled triangles with per-corner
// colours and textured triangles (nearest texel, repeat, colour modulation), alpha-blended onto a
// 32-bit RGBA target. SDL's own software geometry fills were 5 to 10 ms per full-screen polygon here,
// which would not fit a 4 ms frame; flat spans here are plain word fills.
#include <cstddef>
#include <cstdint>

#include "engine/render/DrawTypes.h"

namespace eng {

struct Sprite;

class SoftRaster {
public:
    /// Draws onto `pixels` (rows of `pitch` words, w x h). The memory must outlive the drawing calls.
    void setTarget(uint32_t* pixels, int w, int h, int pitch);
    /// Limits drawing to a rectangle (clamped to the target); an empty rectangle draws nothing.
    void setClip(const PixelRect& r);
    void resetClip();

    /// Fills the clip rectangle with one opaque colour.
    void clear(uint32_t color);
    /// Fills a rectangle with a colour running from `top` to `bottom` (row by row), opaque.
    void fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom);
    /// Draws triangles: `indices` (3 per triangle) into `v`, or consecutive triples when null.
    /// `texture` may be null (colour only). Indices past `count` are skipped.
    void drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                       const Sprite* texture);

    size_t trianglesDrawn() const { return triangles_; }
    void resetCounters() { triangles_ = 0; }

private:
    void triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Sprite* tex);

    uint32_t* px_ = nullptr;
    int w_ = 0, h_ = 0, pitch_ = 0;
    int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;  // clip, half-open
    size_t triangles_ = 0;
};

}  // namespace eng
