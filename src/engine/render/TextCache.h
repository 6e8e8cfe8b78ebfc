#pragma once
// Rendered lines of text, kept by (line, pixel size, weight). Lines are white with the glyph coverage
// in alpha, so one image serves every colour and fade (the draw tints it).
#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/core/Sprite.h"

namespace eng {

class TextCache {
public:
    static TextCache& shared();

    /// The image of one line (no '\n'), or nullptr for an empty line or when no font is available.
    SpriteRef line(const std::string& text, int pixelSize, bool bold);
    /// Width and height in pixels of one line at the size (0 when no font). Sizes are kept like the
    /// images: laying out a plate every frame would otherwise shape its text every frame.
    glm::ivec2 measure(const std::string& text, int pixelSize, bool bold);
    /// Distance between baselines of consecutive lines at the size.
    int lineSkip(int pixelSize, bool bold);
    /// The size to render at for a wanted on-screen size: exact up to 40 px, then in steps of about 8 %,
    /// capped at 200 px, so that growing texts do not render a new image every frame.
    static int renderSize(float wantedPixels);

    /// Forgets lines not drawn (and sizes not asked for) for `frames` frames; call once per frame.
    void endFrame(uint64_t keepFrames = 240);
    size_t size() const { return lines_.size(); }
    size_t measuredCount() const { return sizes_.size(); }
    void clear() {
        lines_.clear();
        sizes_.clear();
    }

private:
    struct Entry {
        SpriteRef image;
        uint64_t lastUse = 0;
    };
    struct Measured {
        glm::ivec2 size{0, 0};
        uint64_t lastUse = 0;
    };
    static std::string keyOf(const std::string& text, int pixelSize, bool bold);
    std::unordered_map<std::string, Entry> lines_;
    std::unordered_map<std::string, Measured> sizes_;
    uint64_t frame_ = 0;
};

}  // namespace eng
