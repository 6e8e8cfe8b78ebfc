/*
 * Loads a picture through SDL_image, converts it to one fixed pixel layout and copies it into a
 * new sprite, releasing both SDL surfaces on every return path.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {

SpriteRef loadImageFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        log().error("cannot read the picture '{}': {}", file.string(), IMG_GetError());
        return nullptr;
    }
    // RGBA32 is R, G, B, A in memory order on every machine: the sprite's pixel layout.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the source can go before the result is checked,
    // covering failure as well.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log().error("cannot convert the picture '{}': {}", file.string(), SDL_GetError());
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = file.stem().string();
    s->width = rgba->w;
    s->height = rgba->h;
    s->pixels().resize(size_t(rgba->w) * size_t(rgba->h));
    // Copied row by row because a surface's pitch may exceed width * 4, while the sprite's rows
    // are packed without padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(s->pixels().data() + size_t(y) * size_t(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return s;
}

}  // namespace eng
