#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// An image in memory: RGBA8 pixels, rows top to bottom. Made by the game's code or loaded from PNG;
/// the renderer turns it into a texture on first use.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    /// Pixels per world unit when drawn in the world; interface images size by their rectangle.
    float pixelsPerUnit = 100.0f;
    uint64_t version = 0;  // bump after editing pixels so textures refresh

    /// The pixels, 0xAABBGGRR (bytes R, G, B, A in memory order). A sprite whose painting was put off
    /// (paintLater) is painted here, on the first call.
    std::vector<uint32_t>& pixels() {
        if (paint_) paintNow();
        return pixels_;
    }
    const std::vector<uint32_t>& pixels() const {
        if (paint_) paintNow();
        return pixels_;
    }
    /// Puts the painting off until the pixels are first asked for: a run that never draws (headless
    /// races, tests of the flow) never pays for it. `paint` fills width x height pixels.
    void paintLater(std::function<void(std::vector<uint32_t>&)> paint) { paint_ = std::move(paint); }
    /// Whether the pixels are there (false while the painting is put off).
    bool painted() const { return !paint_; }

private:
    void paintNow() const {
        auto paint = std::move(paint_);
        paint_ = nullptr;
        paint(pixels_);
    }
    mutable std::vector<uint32_t> pixels_;
    mutable std::function<void(std::vector<uint32_t>&)> paint_;
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace eng
