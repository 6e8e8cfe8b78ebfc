#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/GpuProbe.h"
#include "engine/render/PoseBlend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/TextCache.h"
#include "engine/render/Window.h"

namespace eng {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
}

namespace {
// Returned by reference so that the constructor and destructor can assign the pointer as well as
// read it.
Renderer*& currentRenderer() {
    static Renderer* r = nullptr;
    return r;
}

// Sort key of one drawable for one camera. Rounding depth to an integer keeps the comparison a
// strict ordering, which comparing floats within a tolerance would not.
struct SortItem {
    int64_t depthKey;  // view depth in thousandths: parts of one object share a depth exactly
    int order;
    uint64_t stamp;
    Drawable* d;
};

// Whether the renderer just created draws through OpenGL on one of Mesa's software drivers (they
// report themselves accelerated). Asks the driver while the renderer's context is current.
bool softwareGl(const SDL_RendererInfo& info) {
    // The prefix test also accepts names such as "opengles2". Without a current context there is
    // no driver to ask.
    if (std::string(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time through SDL, so this code needs no OpenGL header or direct link.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const unsigned char* raw = getString ? getString(kGlRenderer) : nullptr;
    // A driver that gives no name counts as hardware, so the accelerated renderer is kept.
    if (!raw) return false;
    std::string name(reinterpret_cast<const char*>(raw));
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* mark : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(mark) != std::string::npos) {
            log().info("the OpenGL driver '{}' draws in software", name);
            return true;
        }
    return false;
}
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> b, Window* window) : backend_(std::move(b)), window_(window) {
    // Remembers the renderer that was current. If A is created and then B, destroying B makes A
    // current again.
    previous_ = currentRenderer();
    currentRenderer() = this;
    syncSize();
}

Renderer::~Renderer() {
    if (currentRenderer() == this) currentRenderer() = previous_;
}

Renderer* Renderer::current() { return currentRenderer(); }

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<SoftwareBackend>(width, height), nullptr));
}

std::optional<Renderer::Choice> Renderer::choiceNamed(std::string_view name) {
    if (name == "auto") return Choice::Auto;
    if (name == "software") return Choice::Software;
    if (name == "gpu") return Choice::Gpu;
    return std::nullopt;
}

std::unique_ptr<Renderer> Renderer::createForWindow(Window& window, bool vsync, Choice choice) {
    SDL_Window* w = window.sdl();
    // Auto asks the display first: where it has no card to offer, no GL renderer is made to find out.
    if (choice == Choice::Auto && GpuProbe::ask(w) == GpuProbe::Answer::NoGpu) choice = Choice::Software;
    if (choice != Choice::Software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, flags)) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            // A "software" SDL renderer, or OpenGL on a software driver, is slower than our own
            // rasteriser: use ours instead, unless the player asked for the accelerated one.
            if (!(info.flags & SDL_RENDERER_SOFTWARE) && info.name && std::string(info.name) != "software" &&
                (choice == Choice::Gpu || !softwareGl(info))) {
                log().info("drawing with the accelerated renderer '{}'", info.name);
                return std::unique_ptr<Renderer>(new Renderer(std::make_unique<SdlBackend>(r), &window));
            }
            SDL_DestroyRenderer(r);
        }
        log().info("no accelerated renderer: drawing in software");
    } else {
        log().info("drawing in software");
    }
    // Our frames go straight to the window's own framebuffer, not through a GL texture upload.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    auto backend = std::make_unique<SoftwareBackend>(ww, wh, w);
    // A frame that would show the picture already on the window is neither drawn nor copied.
    backend->setKeepUnchanged(true);
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend), &window));
}

// Brings the backend and Screen to the window's current size. It runs in the constructor and at
// the start of each frame, so cameras see a resize before they draw.
void Renderer::syncSize() {
    if (window_) {
        int w = 0, h = 0;
        // The accelerated backend reports its own output size, so the comparison below finds no
        // difference and resize is not called. Software drawing follows the window's size instead.
        if (std::string(backend_->name()) == "accelerated")
            w = backend_->width(), h = backend_->height();
        else
            SDL_GetWindowSize(window_->sdl(), &w, &h);
        // A zero width or height keeps the old target.
        if (w > 0 && h > 0 && (w != backend_->width() || h != backend_->height())) backend_->resize(w, h);
    }
    Screen::setSize(backend_->width(), backend_->height());
}

void Renderer::resize(int w, int h) {
    backend_->resize(w, h);
    // Reads the size back from the backend, because a backend may ignore the request, as
    // SdlBackend does.
    Screen::setSize(backend_->width(), backend_->height());
}

void Renderer::renderFrame() {
    syncSize();
    RenderBackend& be = *backend_;
    be.stats() = {};
    be.beginFrame();
    PoseBlend* blend = PoseBlend::current();
    if (blend) blend->prepare();
    transforms_.clear(blend);
    const int W = be.width(), H = be.height();

    std::vector<Camera*> cams = Engine::exists() ? Camera::allActive() : std::vector<Camera*>{};
    if (cams.empty()) {
        be.setClip(nullptr);
        be.clear(packRGBA(0, 0, 0));
    }
    std::vector<SortItem> items;
    items.reserve(Drawable::active().size());
    for (Camera* cam : cams) {
        PixelRect vp{int(std::lround(cam->viewport.x * float(W))), int(std::lround(cam->viewport.y * float(H))),
                     int(std::lround(cam->viewport.w * float(W))), int(std::lround(cam->viewport.h * float(H)))};
        be.setClip(&vp);
        DrawContext dc(be, cam, vp, &transforms_);
        items.clear();
        size_t seen = 0;
        glm::vec3 lo, hi;
        for (Drawable* d : Drawable::active()) {
            if (!d->isActiveAndEnabled() || !cam->sees(d->object().layer)) continue;
            ++seen;
            // Off the view: not sorted, no geometry built, nothing drawn (the raster would clip it all
            // away). Culled first, so the sort costs what the view holds, not what the level holds.
            if (d->localBounds(lo, hi) && dc.outsideView(transforms_.world(d->object()), lo, hi)) {
                ++be.stats().culled;
                continue;
            }
            float depth = dc.viewDepth(glm::vec3(transforms_.world(d->sortAnchor())[3])) + d->depthOffset;
            items.push_back({int64_t(std::llround(double(depth) * 1000.0)), d->order, d->activationStamp(), d});
        }
        std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
            if (a.depthKey != b.depthKey) return a.depthKey > b.depthKey;
            if (a.order != b.order) return a.order < b.order;
            return a.stamp < b.stamp;
        });
        // A sky that fills the view replaces the clear (one full-screen fill less).
        bool skyFirst = !items.empty() && items.front().d->typeName() == std::string_view(SkyGradient::kTypeName);
        if (cam->clearBackground && !skyFirst) be.clear(packColor(cam->background));
        for (auto& it : items) {
            dc.setOpacity(it.d->opacity);
            it.d->draw(dc);
        }
        be.stats().drawables += seen;
        ++be.stats().cameras;
        be.flush();
    }
    be.setClip(nullptr);
    DrawContext screen(be, nullptr, PixelRect{0, 0, W, H});
    for (ScreenOverlay* o : ScreenOverlay::activeSorted())
        if (o->isActiveAndEnabled()) o->drawOverlay(screen);
    be.flush();
    last_ = be.stats();
}

void Renderer::draw() {
    if (!drawEachFrame) return;
    renderFrame();
    backend_->present();
    if (window_ && !shownOnce_) {
        shownOnce_ = true;
        // The moment a window's first picture is up: measured against the process's start from outside.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        log().info("first frame shown at {:.3f} s (clock time)", std::chrono::duration<double>(now).count());
    }
}

void Renderer::sceneUnloading() { RenderSettings::reset(); }

void Renderer::endFrame() { TextCache::shared().endFrame(); }

// Reads the target before any present, because SDL leaves the back buffer undefined once it has
// been presented.
SurfacePtr Renderer::capture() {
    renderFrame();
    return SurfacePtr(backend_->readPixels());
}

bool Renderer::screenshot(const std::string& path) {
    SurfacePtr s = capture();
    if (!s) return false;
    if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
        log().error("screenshot '{}' not written: {}", path, IMG_GetError());
        return false;
    }
    log().info("screenshot written: {}", path);
    return true;
}

}  // namespace eng
