/*
 * Turns the engine's triangles into batched SDL renderer calls. drawTriangles appends vertices to
 * shared arrays, and flush sends them as one draw call and empties the arrays; consecutive calls
 * with the same texture, or with none, share a batch. A clip change, a clear, a read-back and
 * present flush first, so the drawing order holds. Textures are made from sprites on first use,
 * cached by sprite address, and dropped in a periodic sweep once their sprite is gone.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

SdlBackend::SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlBackend::~SdlBackend() {
    // The textures belong to the renderer, which frees them with itself, so they have to be
    // destroyed before it.
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

int SdlBackend::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlBackend::beginFrame() {
    if (++frames_ % 300 == 0) sweepTextures();
}

void SdlBackend::setClip(const PixelRect* r) {
    // Queued triangles were issued under the old clip and must be sent before it changes.
    flush();
    if (r) {
        SDL_Rect c{r->x, r->y, r->w, r->h};
        SDL_RenderSetClipRect(renderer_, &c);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlBackend::clear(uint32_t color) {
    flush();
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, channelR(color), channelG(color), channelB(color), 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // SDL_RenderClear ignores the clip rectangle, so a clipped clear is a filled rectangle
    // instead. Blending is off meanwhile so that the colour replaces what is there.
    if (SDL_RenderIsClipEnabled(renderer_))
        SDL_RenderFillRect(renderer_, &clip);
    else
        SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++stats_.drawCalls;
}

void SdlBackend::fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) {
    float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.w), y1 = float(r.y + r.h);
    DrawVertex v[4] = {{x0, y0, top, 0, 0}, {x1, y0, top, 1, 0}, {x1, y1, bottom, 1, 1}, {x0, y1, bottom, 0, 1}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(v, 4, idx, 6, nullptr);
}

SDL_Texture* SdlBackend::textureFor(const SpriteRef& s) {
    if (!s || s->width <= 0 || s->height <= 0 || s->pixels().size() < size_t(s->width) * size_t(s->height))
        return nullptr;
    auto& e = textures_[s.get()];
    // The key is a bare address, which a new sprite can reuse after the old one is freed.
    // Comparing the weak pointer catches that case, and the version catches changed pixels in the
    // same sprite.
    if (e.texture && (e.sprite.lock() != s || e.version != s->version)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->width, s->height);
        if (!e.texture) {
            log().warn("texture for '{}' not created: {}", s->name, SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(e.texture, nullptr, s->pixels().data(), s->width * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.sprite = s;
        e.version = s->version;
    }
    return e.texture;
}

void SdlBackend::sweepTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                               const SpriteRef& texture) {
    SDL_Texture* tex = texture ? textureFor(texture) : nullptr;
    if (texture && !tex) return;
    if (tex != pendingTexture_) flush();
    pendingTexture_ = tex;
    // Callers number their vertices from 0, while the queue may already hold some: with 4 queued,
    // a local index 2 becomes 6.
    int base = int(xy_.size() / 2);
    for (size_t i = 0; i < count; ++i) {
        xy_.push_back(v[i].x);
        xy_.push_back(v[i].y);
        colors_.push_back(int(v[i].color));
        uv_.push_back(v[i].u);
        uv_.push_back(v[i].v);
    }
    if (indices) {
        for (size_t i = 0; i < indexCount; ++i)
            if (size_t(indices[i]) < count)
                indices_.push_back(base + indices[i]);
            else
                indices_.push_back(base);
    } else {
        for (size_t i = 0; i < count; ++i) indices_.push_back(base + int(i));
    }
    stats_.triangles += (indices ? indexCount : count) / 3;
}

void SdlBackend::flush() {
    if (indices_.empty()) {
        xy_.clear();
        colors_.clear();
        uv_.clear();
        return;
    }
    SDL_RenderGeometryRaw(renderer_, pendingTexture_, xy_.data(), int(sizeof(float) * 2),
                          reinterpret_cast<const SDL_Color*>(colors_.data()), int(sizeof(int)), uv_.data(),
                          int(sizeof(float) * 2), int(xy_.size() / 2), indices_.data(), int(indices_.size()),
                          int(sizeof(int)));
    ++stats_.drawCalls;
    xy_.clear();
    colors_.clear();
    uv_.clear();
    indices_.clear();
}

// Flushes first so that the surface includes queued triangles. The caller owns the returned
// surface and must free it; a null result means that it could not be created or filled.
SDL_Surface* SdlBackend::readPixels() {
    flush();
    int w = width(), h = height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        log().error("cannot read the frame back: {}", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void SdlBackend::present() {
    flush();
    SDL_RenderPresent(renderer_);
}

}  // namespace eng
