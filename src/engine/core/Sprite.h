#pragma once
#include <cstdint>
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
    std::vector<uint32_t> pixels;  // 0xAABBGGRR (bytes R, G, B, A in memory order)
    /// Pixels per world unit when drawn in the world; interface images size by their rectangle.
    float pixelsPerUnit = 100.0f;
    uint64_t version = 0;  // bump after editing pixels so textures refresh
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace eng
