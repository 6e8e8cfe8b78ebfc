#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

SoftwareBackend::SoftwareBackend(int w, int h, SDL_Window* window) : window_(window) { resize(w, h); }

SoftwareBackend::~SoftwareBackend() {
    if (surface_) SDL_FreeSurface(surface_);
}

int SoftwareBackend::width() const { return surface_ ? surface_->w : 0; }
int SoftwareBackend::height() const { return surface_ ? surface_->h : 0; }

void SoftwareBackend::resize(int w, int h) {
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (surface_ && surface_->w == w && surface_->h == h) return;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        log().error("cannot create a {}x{} drawing surface: {}", w, h, SDL_GetError());
        raster_.setTarget(nullptr, 0, 0, 0);
        return;
    }
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    raster_.setTarget(static_cast<uint32_t*>(surface_->pixels), w, h, surface_->pitch / 4);
}

void SoftwareBackend::setClip(const PixelRect* r) {
    if (r)
        raster_.setClip(*r);
    else
        raster_.resetClip();
}

void SoftwareBackend::clear(uint32_t color) {
    raster_.clear(color);
    ++stats_.drawCalls;
}

void SoftwareBackend::fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) {
    raster_.fillVerticalGradient(r, top, bottom);
    ++stats_.drawCalls;
}

void SoftwareBackend::drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                                    const SpriteRef& texture) {
    raster_.resetCounters();
    raster_.drawTriangles(v, count, indices, indexCount, texture.get());
    stats_.triangles += raster_.trianglesDrawn();
    ++stats_.drawCalls;
}

SDL_Surface* SoftwareBackend::readPixels() {
    if (!surface_) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) log().error("cannot copy the drawing surface: {}", SDL_GetError());
    return copy;
}

void SoftwareBackend::present() {
    if (!window_ || !surface_) return;
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    if (ws->w != surface_->w || ws->h != surface_->h) {
        SDL_BlitScaled(surface_, nullptr, ws, nullptr);
    } else {
        SDL_BlitSurface(surface_, nullptr, ws, nullptr);
    }
    SDL_UpdateWindowSurface(window_);
}

}  // namespace eng
