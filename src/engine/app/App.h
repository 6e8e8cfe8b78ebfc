#pragma once
// The application: one engine with its services, started in a window or headless, optionally driven by
// an automation script.
#include <cstdint>
#include <filesystem>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/app/Driver.h"
#include "engine/core/Engine.h"
#include "engine/notify/LocalNotifications.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PreferencesStore.h"

namespace eng {

class Window;
class EventListener;
class FramePacing;
class Gamepads;
class Renderer;

struct AppConfig {
    std::string title = "Game";
    /// Folder under the data directory that holds the store.
    std::string dataFolder = "game";
    std::filesystem::path assetsDir = "assets";
    bool headless = false;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    /// Without a dataDir: keep everything in a fresh temporary folder, removed at the end of the run,
    /// so that the run neither reads nor changes the player's own progress.
    bool throwawayData = false;
    /// With a dataDir: a folder another copy of the game runs on stops the run (dataDirBusy()) instead
    /// of sending it to a throwaway store.
    bool dataDirMustBeFree = false;
    /// A scene name or build index; the default is build index 0.
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> script;
    double frameTime = 1.0 / 60.0;
    /// Headless runs without a script stop after this many seconds (or when the game quits).
    std::optional<double> duration;
    std::vector<std::pair<double, std::filesystem::path>> screenshots;
    /// The advertising back end: "house" (the game's own cards) or "none".
    std::string ads = "house";
    /// Print the scheduled reminders instead of starting the game.
    bool listReminders = false;
    /// Log each game pad's name and SDL mapping at info level (else at debug level).
    bool padLog = false;
    /// A window's frames a second while in front: 0 follows the display's refresh rate (60 when it
    /// does not say); otherwise a cap (FramePacing::kMinRate to kMaxRate).
    int fps = 0;
    /// How a window draws: "auto" (the graphics card where there is one, else the software rasteriser),
    /// "software" or "gpu". Headless runs always draw in software.
    std::string renderer = "auto";
    /// The screen of a headless run, and the first size of a window (which stays resizable).
    int screenWidth = 1280;
    int screenHeight = 720;
    /// Keep what the sound device receives (or would, headless) and write it to this WAV file when the
    /// application ends.
    std::optional<std::filesystem::path> captureAudio;
};

class App {
public:
    explicit App(AppConfig cfg);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& engine() { return *engine_; }
    Driver& driver() { return *driver_; }
    /// The store the game's `Prefs` calls reach (opened in the data folder).
    PreferencesStore& prefs() { return store_; }
    /// The local notification service (opened in the data folder).
    LocalNotifications& notifications() { return notifications_; }
    AdService& ads() { return *ads_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// Set (one line) when the data folder had to be free and another copy of the game runs on it;
    /// the run then keeps its progress in memory only and should not go on.
    const std::string& dataDirBusy() const { return dataDirBusy_; }
    const AppConfig& config() const { return cfg_; }
    /// The seed the engine's generator started from (the configured one, or the clock's).
    uint64_t seed() const { return seed_; }
    /// The window, or nullptr when headless (or none could open).
    Window* window() { return window_.get(); }

    /// Starts the first scene and runs until the script ends, the game quits or the window closes.
    /// Returns the process exit code.
    int run();
    /// The application alive now (the last made), or nullptr.
    static App* current() { return current_; }
    /// A window's frame-rate cap from now on (0: the display's rate); the command line's --fps, when
    /// given, stays in force over it. Headless runs keep it too, though their frame time is fixed.
    void setFrameRateCap(int fps);
    /// The pace a window run keeps (its cap, its rate in front).
    const FramePacing& framePacing() const { return *pacing_; }
    /// Runs one frame as the application does (the driver's frame).
    void frame(double dt);

private:
    int runHeadless();
    int runWindowed();
    void takeDueScreenshots();
    /// Takes the window's events; any of them has the next frame shown even if unchanged.
    void pumpWindowEvents();
    void openPreferences();
    bool makeThrowawayDir();
    void installServices();
    void installRenderer();
    void wireHooks();

    static inline App* current_ = nullptr;
    AppConfig cfg_;
    std::unique_ptr<FramePacing> pacing_;  // a window's frame rate: full in front, resting behind
    std::unique_ptr<Window> window_;  // outlives the engine, whose renderer draws into it
    std::unique_ptr<Gamepads> gamepads_;  // window runs: SDL's pads become the input module's pad events
    std::unique_ptr<EventListener> events_;
    Renderer* renderer_ = nullptr;  // the engine's drawing module (a window's; the engine owns it)
    std::string windowError_;
    DataDirLock dataLock_;  // outlives the store: held until its last write
    std::string dataDirBusy_;
    PreferencesStore store_;  // outlives the engine: behaviours write it until the end
    LocalNotifications notifications_;
    std::unique_ptr<AdService> ads_;  // outlives the engine, which runs the house ads as a module
    std::filesystem::path dataDir_;
    std::filesystem::path throwawayDir_;  // removed with the application
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Driver> driver_;
    size_t nextShot_ = 0;
    uint64_t seed_ = 0;
    std::map<const SceneObject*, int> heldTouches_;  // script holds: object → touch id
};

}  // namespace eng
