/*
 * Turns single lines of text into white RGBA images and pixel sizes, and keeps both so that
 * repeated requests skip the font work. Images and sizes sit in separate maps under the same form
 * of key, and each use stamps the entry with the frame counter. endFrame advances that counter and
 * sweeps out entries left unstamped for too long, so ageing depends on it being called.
 */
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
    // Written as a negated test so that NaN also ends up at 1.
    if (!(wanted > 1.0f)) return 1;
    if (wanted <= 40.0f) return int(std::lround(wanted));
    // Rounds to the nearest whole step above 40: 52 px is 3.4 steps, so it takes 3 and renders at
    // 50 px.
    float steps = std::round(std::log(wanted / 40.0f) / std::log(1.08f));
    int s = int(std::lround(40.0f * std::pow(1.08f, steps)));
    return s > 200 ? 200 : s;
}

std::string TextCache::keyOf(const std::string& text, int pixelSize, bool bold) {
    // Size and weight end at the first '|', so a '|' inside the text cannot make two keys clash:
    // "Go" at 24 bold is "24b|Go".
    return std::to_string(pixelSize) + (bold ? "b|" : "r|") + text;
}

SpriteRef TextCache::line(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    std::string key = keyOf(text, pixelSize, bold);
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUse = frame_;
        return it->second.image;
    }
    TTF_Font* font = Fonts::font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    // RGBA32 means four bytes in the order R, G, B, A on either endianness, which the row copy
    // below relies on.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "text:" + text;
    sprite->width = c->w;
    sprite->height = c->h;
    sprite->pixels().resize(size_t(c->w) * size_t(c->h));
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(sprite->pixels().data() + size_t(y) * size_t(c->w),
                    static_cast<const uint8_t*>(c->pixels) + size_t(y) * size_t(c->pitch), size_t(c->w) * 4);
    SDL_FreeSurface(c);
    // Failures have returned before this point, so they leave no entry and the next request tries
    // again.
    lines_[key] = Entry{sprite, frame_};
    return sprite;
}

glm::ivec2 TextCache::measure(const std::string& text, int pixelSize, bool bold) {
    std::string key = keyOf(text, pixelSize, bold);
    if (auto it = sizes_.find(key); it != sizes_.end()) {
        it->second.lastUse = frame_;
        return it->second.size;
    }
    TTF_Font* font = Fonts::font(pixelSize, bold);
    if (!font) return {0, 0};  // not kept: a font may yet be found
    int w = 0, h = 0;
    glm::ivec2 size{w, h};
    // An empty or unmeasurable line takes no width but keeps the font's height.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        size = {0, TTF_FontHeight(font)};
    else
        size = {w, h};
    sizes_[key] = Measured{size, frame_};
    return size;
}

int TextCache::lineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Fonts::font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

void TextCache::endFrame(uint64_t keepFrames) {
    ++frame_;
    // Sweeping on each 60th frame means an entry kept for 240 frames goes 241 to 300 frames after
    // its last use.
    if (frame_ % 60 != 0) return;
    std::erase_if(lines_, [&](const auto& e) { return frame_ - e.second.lastUse > keepFrames; });
    std::erase_if(sizes_, [&](const auto& e) { return frame_ - e.second.lastUse > keepFrames; });
}

}  // namespace eng
