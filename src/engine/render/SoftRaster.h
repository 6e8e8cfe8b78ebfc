#pragma once
// A small scan-line rasteriser for the software drawing path: filled triangles with per-corner
// colours and textured triangles (nearest texel, repeat, colour modulation), alpha-blended onto a
// 32-bit RGBA target. SDL's own software geometry fills were 5 to 10 ms per full-screen polygon here,
// which would not fit a 4 ms frame; flat spans here are plain word fills.
//
// Fast paths: opaque spans are 128-bit word fills, shaded opaque spans are filled in runs of eight
// pixels of one colour, texture coordinates and colours step in fixed point, and pixels that later
// opaque drawing covers (RowCoverage) are skipped. The reference mode draws every pixel from the
// plane equations in floating point; tests hold the fast paths to it.
#include <cstddef>
#include <cstdint>

#include "engine/render/DrawTypes.h"

namespace eng {

struct Sprite;
class RowCoverage;

class SoftRaster {
public:
    /// Draws onto `pixels` (rows of `pitch` words, w x h). The memory must outlive the drawing calls.
    void setTarget(uint32_t* pixels, int w, int h, int pitch);
    /// Limits drawing to a rectangle (clamped to the target); an empty rectangle draws nothing.
    void setClip(const PixelRect& r);
    void resetClip();
    const PixelRect clip() const { return {cx0_, cy0_, cx1_ - cx0_, cy1_ - cy0_}; }

    /// Straightforward per-pixel drawing without the fast paths or skipping (for checking them).
    void setReference(bool on) { reference_ = on; }
    bool reference() const { return reference_; }
    /// While drawing, pixels that `coverage` says commands after `command` paint are skipped;
    /// null draws every pixel. The coverage must outlive the drawing calls.
    void setCoverage(RowCoverage* coverage, int command) {
        cov_ = coverage;
        command_ = command;
    }

    /// Fills the clip rectangle with one opaque colour.
    void clear(uint32_t color);
    /// Fills a rectangle with a colour running from `top` to `bottom` (row by row), opaque.
    void fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom);
    /// Draws triangles: `indices` (3 per triangle) into `v`, or consecutive triples when null.
    /// `texture` may be null (colour only). Indices past `count` are skipped.
    void drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount, const Sprite* texture);

    /// Adds to `coverage` the pixels (within the clip) that these triangles paint opaquely, as
    /// drawTriangles without a texture would. Only triangles large enough to hide something worth
    /// skipping are counted; translucent ones never are.
    void addCoverage(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                     RowCoverage& coverage) const;
    /// The same for a clear or gradient fill of `r` (within the clip).
    void addRectCoverage(const PixelRect& r, RowCoverage& coverage) const;

    size_t trianglesDrawn() const { return triangles_; }
    void resetCounters() { triangles_ = 0; }

private:
    void triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Sprite* tex);
    void referenceTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Sprite* tex);
    void coverTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, RowCoverage& cov) const;

    uint32_t* px_ = nullptr;
    int w_ = 0, h_ = 0, pitch_ = 0;
    int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;  // clip, half-open
    size_t triangles_ = 0;
    bool reference_ = false;
    RowCoverage* cov_ = nullptr;
    int command_ = 0;
};

}  // namespace eng
