#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Draws through an SDL_Renderer (a window's accelerated renderer). Colour-only triangles are queued
/// and sent in one SDL_RenderGeometry call until a texture or a clip change needs a flush.
class SdlBackend final : public RenderBackend {
public:
    /// Takes ownership of `renderer`.
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override { return "accelerated"; }
    int width() const override;
    int height() const override;
    void resize(int, int) override {}
    void beginFrame() override;
    void setClip(const PixelRect* r) override;
    void clear(uint32_t color) override;
    void fillVerticalGradient(const PixelRect& r, uint32_t top, uint32_t bottom) override;
    void drawTriangles(const DrawVertex* v, size_t count, const int* indices, size_t indexCount,
                       const SpriteRef& texture) override;
    void flush() override;
    SDL_Surface* readPixels() override;
    void present() override;

private:
    SDL_Texture* textureFor(const SpriteRef& s);
    void sweepTextures();

    struct CachedTexture {
        std::weak_ptr<Sprite> sprite;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    SDL_Renderer* renderer_ = nullptr;
    std::map<const Sprite*, CachedTexture> textures_;
    std::vector<float> xy_;
    std::vector<int> colors_;  // SDL_Color as 4 bytes
    std::vector<float> uv_;
    std::vector<int> indices_;
    SDL_Texture* pendingTexture_ = nullptr;
    uint64_t frames_ = 0;
};

}  // namespace eng
