#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

#include "engine/render/Fonts.h"

namespace eng {

TextCache& TextCache::shared() {
    static TextCache c;
    return c;
}

int TextCache::renderSize(float wanted) {
    if (!(wanted > 1.0f)) return 1;
    if (wanted <= 40.0f) return int(std::lround(wanted));
    float steps = std::round(std::log(wanted / 40.0f) / std::log(1.08f));
    int s = int(std::lround(40.0f * std::pow(1.08f, steps)));
    return s > 200 ? 200 : s;
}

SpriteRef TextCache::line(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|") + text;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUse = frame_;
        return it->second.image;
    }
    TTF_Font* font = Fonts::font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "text:" + text;
    sprite->width = c->w;
    sprite->height = c->h;
    sprite->pixels().resize(size_t(c->w) * size_t(c->h));
    for (int y = 0; y < c->h; ++y)
        std::memcpy(sprite->pixels().data() + size_t(y) * size_t(c->w),
                    static_cast<const uint8_t*>(c->pixels) + size_t(y) * size_t(c->pitch), size_t(c->w) * 4);
    SDL_FreeSurface(c);
    lines_[key] = Entry{sprite, frame_};
    return sprite;
}

glm::ivec2 TextCache::measure(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = Fonts::font(pixelSize, bold);
    if (!font) return {0, 0};
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, TTF_FontHeight(font)};
    return {w, h};
}

int TextCache::lineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Fonts::font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

void TextCache::endFrame(uint64_t keepFrames) {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();)
        if (frame_ - it->second.lastUse > keepFrames)
            it = lines_.erase(it);
        else
            ++it;
}

}  // namespace eng
