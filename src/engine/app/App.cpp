#include "engine/app/App.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/ads/HouseAds.h"
#include "engine/ads/NoAds.h"
#include "engine/ads/StoreOpener.h"
#include "engine/app/FramePacing.h"
#include "engine/app/ScriptRunner.h"
#include "engine/notify/NotificationDelivery.h"
#include "engine/app/UiPointerBridge.h"
#include "engine/render/EventListener.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include <SDL.h>
#include <thread>
#include "engine/anim/Animators.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/QuoteInput.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PadNames.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/PoseBlend.h"
#include "engine/tween/Tweens.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"

namespace eng {

App::App(AppConfig cfg) : cfg_(std::move(cfg)), pacing_(std::make_unique<FramePacing>()) {
    current_ = this;
    // The command line's cap is the run's; the player's setting (setFrameRateCap) does not move it.
    if (cfg_.fps > 0) pacing_->setCap(cfg_.fps);
    openPreferences();
    engine_ = std::make_unique<Engine>();
    uint64_t seed =
        cfg_.seed ? *cfg_.seed : uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed_ = seed;
    engine_->random().reseed(seed);
    engine_->resources().setAssetsDir(cfg_.assetsDir);
    driver_ = std::make_unique<Driver>(*engine_, cfg_.frameTime, [this](double dt) { frame(dt); });
    installServices();
    wireHooks();
    std::sort(cfg_.screenshots.begin(), cfg_.screenshots.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

App::~App() {
    if (cfg_.captureAudio)
        if (auto* audio = engine_->module<AudioSystem>()) {
            std::string error;
            const AudioCapture sound = audio->backend().capture();
            if (WavFile::write(*cfg_.captureAudio, sound, error))
                log().info("audio: {:.1f} s captured to {}", double(sound.frames()) / sound.rate,
                           cfg_.captureAudio->string());
            else
                log().error("audio: {}", error);
        }
    driver_.reset();
    engine_.reset();
    if (current_ == this) current_ = nullptr;
    AdService::use(nullptr);
    ads_.reset();  // it keeps what its cap remembers in the data folder, which may go next
    LocalNotifications::use(nullptr);
    Prefs::use(nullptr);
    if (!throwawayDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(throwawayDir_, ec);
    }
}

void App::installServices() {
    if (cfg_.ads == "none") {
        ads_ = std::make_unique<NoAds>();
    } else {
        auto house = std::make_unique<HouseAds>();
        // Its settings and what its cap remembers live in the data folder (in memory without one).
        if (!dataDir_.empty()) house->open(dataDir_);
        engine_->addModule(static_cast<Module*>(house.get()));
        ads_ = std::move(house);
    }
    AdService::use(ads_.get());
    // Only a player at a desktop gets a browser; headless runs and tests log the address instead.
    StoreOpener::setMode(cfg_.headless ? StoreOpener::Mode::LogOnly : StoreOpener::Mode::Launch);
    // The window first: without a display the run stops before it opens a sound device.
    if (!cfg_.headless) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if ((!x11 || !*x11) && (!wayland || !*wayland) && (!driver || !*driver)) {
            // Nothing to show a window on: say so in one line instead of letting SDL probe and complain.
            windowError_ = "No display found: run headless with ./play --headless --script FILE (see ./play --help)";
            return;
        }
        window_ = Window::open({cfg_.title, cfg_.screenWidth, cfg_.screenHeight, true}, windowError_);
        if (!window_) return;
    }
    // Input first: every later stage of the frame reads this frame's touches and keys.
    Input::install(*engine_);
    engine_->addModule(std::make_unique<UiPointerBridge>());
    Physics2D::install(*engine_);
    // Bodies are drawn between their physics steps (and scripts and the camera can ask where).
    PoseBlend::install(*engine_);
    // Headless runs never open a sound device; a window run falls back to silence if none opens.
    AudioSystem::install(*engine_, !cfg_.headless);
    if (cfg_.captureAudio) AudioSystem::of(*engine_).backend().startCapture();
    Animators::of(*engine_);
    Tweens::of(*engine_);
    // Sprite folders of the assets (the lobby's opponent pictures) are read from their PNG files.
    engine_->resources().setSpriteFileLoader(loadImageFile);
    // Mesh colliders without a size of their own take the bounds of the polygon their object draws.
    MeshCollider3D::setBoundsProvider(&PolygonRenderer::drawnBounds);
    // Reminders fall due on the desktop only while a player is there to see them.
    if (!cfg_.headless) engine_->addModule(std::make_unique<NotificationDelivery>(cfg_.title));
    installRenderer();
}

namespace {
// Window events go to the input module (pointer, touch, keys) and to the interface (typing).
class EventForwarder final : public EventListener {
public:
    void handleEvent(const SDL_Event& e) override {
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
            if (auto* ads = AdService::current()) ads->focusChanged(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        if (auto* in = Input::current()) in->handleEvent(e);
        UIInput::handleEvent(e);
    }
};
}  // namespace

void App::installRenderer() {
    if (cfg_.headless) {
        // Headless frames are not drawn; screenshots draw the state they show.
        auto r = Renderer::createHeadless(cfg_.screenWidth, cfg_.screenHeight);
        r->drawEachFrame = false;
        engine_->addModule(std::move(r));
        return;
    }
    gamepads_ = std::make_unique<Gamepads>(cfg_.padLog);
    window_->addListener(gamepads_.get());
    events_ = std::make_unique<EventForwarder>();
    window_->addListener(events_.get());
    window_->addListener(pacing_.get());
    auto r = Renderer::createForWindow(*window_, true,
                                       Renderer::choiceNamed(cfg_.renderer).value_or(Renderer::Choice::Auto));
    renderer_ = r.get();
    engine_->addModule(std::move(r));
}

bool App::makeThrowawayDir() {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    std::string pattern = (temp / (cfg_.dataFolder + "-XXXXXX")).string();
    if (ec || !::mkdtemp(pattern.data())) {
        // Never fall back to the player's folder: an in-memory store serves the run as well.
        log().warn("cannot make a temporary data folder ({}); this run keeps its progress in memory",
                   ec ? ec.message() : std::strerror(errno));
        Prefs::use(&store_);
        return false;
    }
    throwawayDir_ = pattern;
    cfg_.dataDir = throwawayDir_;
    return true;
}

void App::openPreferences() {
    std::string err;
    // Folders of runs that were killed before they could remove theirs.
    std::error_code ec;
    if (auto temp = std::filesystem::temp_directory_path(ec); !ec)
        DataDirLock::removeStaleThrowawayFolders(temp, cfg_.dataFolder);
    if (cfg_.throwawayData && !cfg_.dataDir && !makeThrowawayDir()) return;
    if (!prepareDataDir(cfg_.dataDir, cfg_.dataFolder, dataDir_, err)) {
        // Progress cannot be kept: play on with an in-memory store rather than not at all.
        log().error("{}; progress will not be saved in this run", err);
        return;
    }
    const DataDirLock::Result lock = dataLock_.acquire(dataDir_, err);
    if (lock == DataDirLock::Result::Busy) {
        const std::string line = "another copy of " + cfg_.title + " runs on the data folder " + dataDir_.string();
        if (cfg_.dataDirMustBeFree) {
            dataDirBusy_ = line + ": try again when it has ended";
            Prefs::use(&store_);
            return;
        }
        // Two writers of one store would each lose the other's progress: this copy keeps nothing.
        log().warn("{}: this one plays on a throwaway store and keeps no progress", line);
        cfg_.dataDir.reset();
        if (!makeThrowawayDir() || !prepareDataDir(cfg_.dataDir, cfg_.dataFolder, dataDir_, err)) return;
        dataLock_.acquire(dataDir_, err);
    } else if (lock == DataDirLock::Result::Failed) {
        // A read-only folder cannot hold the lock file; the store copes with it on its own.
        log().debug("{}", err);
    }
    store_.open(dataDir_ / PreferencesStore::kFileName);
    Prefs::use(&store_);
    notifications_.open(dataDir_ / LocalNotifications::kFileName);
    LocalNotifications::use(&notifications_);
}

void App::wireHooks() {
    auto& h = driver_->hooks();
    h.prefRead = [](const std::string& key) -> Value {
        auto kind = Prefs::current().kindOf(key);
        if (kind == PreferencesStore::Kind::String) return Value(Prefs::getString(key));
        return Value(int64_t(Prefs::getInt(key)));  // an absent key reads 0
    };
    h.prefWrite = [](const std::string& key, const Value& v) {
        if (auto s = v.as<std::string>())
            Prefs::setString(key, *s);
        else if (auto i = v.as<int64_t>())
            Prefs::setInt(key, int32_t(*i));
    };
    h.prefDelete = [](const std::string& key) { Prefs::deleteKey(key); };
    h.press = [this](SceneObject& o, std::string& err) {
        if (o.getInParent<Canvas>()) {
            if (!UIInput::pressElement(o)) return err = "'" + o.path() + "' does not take presses now", false;
            // A press that skips the input queue still is input the game received: recordings hear it.
            Input::current()->report({InputEvent::Kind::ElementPress, 0, {}, o.path()});
            heldTouches_[&o] = -1;
            return true;
        }
        auto id = Input::current()->hold(o);
        if (!id) return err = "no camera shows '" + o.path() + "'", false;
        heldTouches_[&o] = *id;
        return true;
    };
    h.release = [this](SceneObject& o, std::string& err) {
        auto it = heldTouches_.find(&o);
        if (it == heldTouches_.end()) return err = "'" + o.path() + "' is not held", false;
        if (it->second < 0) {
            UIInput::releaseElement(o);
            Input::current()->report({InputEvent::Kind::ElementRelease, 0, {}, o.path()});
        } else
            Input::current()->touchUp(it->second);
        heldTouches_.erase(it);
        return true;
    };
    h.screenshot = [](const std::string& path, std::string& err) {
        auto* r = Renderer::current();
        if (!r) return err = "no renderer", false;
        if (!r->screenshot(path)) return err = "cannot write the screenshot " + quoteInput(path), false;
        return true;
    };
    h.typeText = [](const std::string& text) { UIInput::typeText(text); };
    h.padConnect = [this](int pad, const std::string& name, bool connected) {
        // Named in the log as SDL's pads are (Gamepads), so a scripted run reads the same.
        const auto level = cfg_.padLog ? spdlog::level::info : spdlog::level::debug;
        if (connected) {
            log().log(level, "game pad {} connected: {} (injected)", pad, quoteInput(name));
            Input::current()->padAdded(pad, name);
        } else {
            log().log(level, "game pad {} disconnected (injected)", pad);
            Input::current()->padRemoved(pad);
        }
    };
    h.padButton = [](int pad, const std::string& name, bool down, std::string& err) {
        auto b = PadNames::button(name);
        if (!b) return err = "unknown pad button " + quoteInput(name), false;
        Input::current()->padButton(pad, *b, down);
        return true;
    };
    h.padAxis = [](int pad, const std::string& name, double value, std::string& err) {
        auto a = PadNames::axis(name);
        if (!a) return err = "unknown pad axis " + quoteInput(name), false;
        const bool trigger = *a == PadAxis::LeftTrigger || *a == PadAxis::RightTrigger;
        if (!(value >= (trigger ? 0.0 : -1.0) && value <= 1.0))
            return err = std::string("pad axis ") + PadNames::name(*a) + (trigger ? " takes 0 to 1" : " takes -1 to 1"),
                   false;
        Input::current()->padAxis(pad, *a, float(value));
        return true;
    };
    h.focus = [](bool focused) {
        // As the window's own focus events: the ads hear it, and a lost focus lets go of everything.
        if (auto* ads = AdService::current()) ads->focusChanged(focused);
        if (!focused) Input::current()->releaseAll();
        Input::current()->focusChanged(focused);
    };
    h.wheel = [](int notches, glm::vec2 at) { Input::current()->wheel(notches, at); };
    h.mouse = [](bool down, glm::vec2 at) {
        // The mouse's left button is touch 0, as the window's mouse events make it.
        if (down)
            Input::current()->touchDown(Input::kMouseTouchId, at);
        else
            Input::current()->touchUp(Input::kMouseTouchId);
    };
    h.key = [](const std::string& key, bool down, std::string& err) {
        if (!KeyNames::isKnown(key)) return err = "unknown key " + quoteInput(key), false;
        if (down && key == "Backspace") UIInput::backspace();
        if (down)
            Input::current()->keyDown(key);
        else
            Input::current()->keyUp(key);
        return true;
    };
}

void App::frame(double dt) {
    if (window_) {
        pumpWindowEvents();
        if (window_->quitRequested()) engine_->quit();
    }
    engine_->frame(dt);
    takeDueScreenshots();
}

void App::pumpWindowEvents() {
    // Any event (a key, the pointer, the window uncovered or resized) shows the next frame even if its
    // picture matches the one on the window.
    if (window_->pumpEvents() > 0 && renderer_) renderer_->backend().redrawNext();
}

void App::takeDueScreenshots() {
    while (nextShot_ < cfg_.screenshots.size() &&
           engine_->time().realTime() + 1e-9 >= cfg_.screenshots[nextShot_].first) {
        std::string err;
        auto& path = cfg_.screenshots[nextShot_].second;
        if (!driver_->screenshot(path.string(), err)) log().error("screenshot '{}' failed: {}", path.string(), err);
        ++nextShot_;
    }
}

// Returns 2 when the scene is missing or reports an error, 1 when a window was wanted but none
// opened, and otherwise the script's result or 0 from the loops.
int App::run() {
    std::string scene;
    if (cfg_.scene) {
        scene = *cfg_.scene;
        // Text made only of digits is taken as a build index, so a scene whose name is all digits
        // cannot be chosen by that name.
        if (!scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos) {
            int64_t index = 0;
            std::string err;
            auto n = readWhole(scene, 0, INT32_MAX, index, err) ? engine_->sceneNameAt(int(index)) : std::nullopt;
            if (!n) {
                std::cerr << "no scene with build index " << quoteInput(scene) << "\n";
                return 2;
            }
            scene = *n;
        }
    } else {
        auto first = engine_->sceneNameAt(0);
        if (!first) {
            std::cerr << "no scenes exist\n";
            return 2;
        }
        scene = *first;
    }
    if (!engine_->hasScene(scene)) {
        std::cerr << "no such scene: " << quoteInput(scene) << "\n";
        return 2;
    }
    if (!cfg_.headless && !window_) {
        std::cerr << (windowError_.empty() ? std::string("No display found: run headless with ./play --headless "
                                                         "--script FILE (see ./play --help)")
                                           : windowError_)
                  << "\n";
        return 1;
    }
    engine_->loadSceneNow(scene);
    int rc = 0;
    if (engine_->sceneError().empty()) {
        if (cfg_.script) {
            ScriptRunner runner(*driver_, std::cout, std::cerr);
            rc = runner.runFile(cfg_.script->string());
        } else {
            rc = cfg_.headless ? runHeadless() : runWindowed();
        }
    }
    // Tested again after the run, because a scene loaded along the way may fail too; its error
    // then replaces the script's result.
    if (!engine_->sceneError().empty()) {
        std::cerr << engine_->sceneError() << "\n";
        return 2;
    }
    return rc;
}

int App::runHeadless() {
    double until = cfg_.duration ? *cfg_.duration : -1;
    if (!cfg_.screenshots.empty()) until = std::max(until, cfg_.screenshots.back().first);
    while (!engine_->quitRequested()) {
        if (until >= 0 && engine_->time().realTime() + 1e-9 >= until) break;
        frame(cfg_.frameTime);
    }
    return 0;
}

void App::setFrameRateCap(int fps) {
    if (cfg_.fps <= 0) pacing_->setCap(fps);
}

int App::runWindowed() {
    using clock = std::chrono::steady_clock;
    pacing_->setDisplayRate(window_->displayRefreshRate());
    log().info("frame rate: {} a second ({})", pacing_->activeRate(),
               pacing_->cap() > 0 ? "capped" : "the display's refresh rate, or 60 when it does not say");
    auto last = clock::now();
    const auto began = last;
    const uint64_t firstFrame = engine_->time().frameCount();
    auto next = last;  // when the next frame in front is due: a steady beat, whatever one frame took
    while (!engine_->quitRequested()) {
        if (cfg_.duration && engine_->time().realTime() >= *cfg_.duration) break;
        auto start = clock::now();
        double dt = std::chrono::duration<double>(start - last).count();
        last = start;
        // At rest most frames run without drawing, and all do while the window cannot be seen.
        const bool draw = pacing_->drawThisFrame();
        if (renderer_) renderer_->drawEachFrame = draw;
        frame(dt);
        // Vsync paces the frame where the driver has it; otherwise the pacing holds the rate.
        if (!pacing_->resting()) {
            next += pacing_->frameInterval();
            // Far behind (a slow frame, the window dragged): the beat starts again from now.
            if (const auto now = clock::now(); next + pacing_->frameInterval() < now) next = now;
            std::this_thread::sleep_until(next);
            continue;
        }
        // At rest: sleep until the next frame is due, but come back at once when the player does.
        const auto end = clock::now();
        const auto due = end + pacing_->waitAfter(std::chrono::duration_cast<FramePacing::Duration>(end - start));
        while (pacing_->resting() && !window_->quitRequested()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - clock::now()).count();
            if (left <= 0) break;
            if (window_->waitForEvent(int(left))) pumpWindowEvents();
        }
        next = clock::now();
    }
    const double ran = std::chrono::duration<double>(clock::now() - began).count();
    const uint64_t frames = engine_->time().frameCount() - firstFrame;
    log().info("window run: {} frames in {:.2f} s ({:.1f} a second), {} of them unchanged and not drawn", frames, ran,
               ran > 0 ? double(frames) / ran : 0.0, renderer_ ? renderer_->backend().framesKept() : 0);
    return 0;
}

}  // namespace eng
