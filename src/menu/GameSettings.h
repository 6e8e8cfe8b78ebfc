#pragma once
// The game's own settings file, `settings.json` beside the preferences: the music, effects and
// engine volumes (0 to 100 %), fullscreen, the window's frame-rate cap and the race's key and pad
// button bindings (KeyBindings, PadBindings, in force from `open` on). Every change is written at
// once and crash-safely (a temporary file renamed over the old one); a file that cannot be read as
// these settings is set aside as `settings.json.corrupt-<UTC time>`, said in one log line, and the
// defaults serve. The settings page's sound switch stays what it was, a master volume for the session.
#include <filesystem>
#include <optional>
#include <string>

#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"

namespace eng {
class App;
}

class GameSettings {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr int kMaxVolume = 100;

    struct Values {
        int musicVolume = kMaxVolume;  // percent
        int effectsVolume = kMaxVolume;
        int engineVolume = kMaxVolume;
        bool fullscreen = false;
        int fpsCap = 0;  // frames a second; 0: the display's refresh rate
        KeyBindings::Table keys = KeyBindings::defaults();
        PadBindings::Table pad = PadBindings::defaults();
        bool operator==(const Values&) const = default;
    };

    /// The settings of this run (the defaults until `open`).
    static Values& values();
    /// Reads `file` (absent: the defaults; damaged: set aside, the defaults) and keeps it for `save`.
    static void open(const std::filesystem::path& file);
    /// Writes the values now; false (with a log line) when the file cannot be written.
    static bool save();
    /// The values as the file holds them, and back; `why` says what does not fit.
    static std::string encode(const Values& v);
    static std::optional<Values> decode(const std::string& text, std::string& why);

    /// Opens the file of the app's data folder and applies what the app runs with: fullscreen and the
    /// frame-rate cap to its window (a window's F11 is kept from then on). Volumes are applied by
    /// `applyVolumes`, as each scene starts.
    static void install(eng::App& app);
    /// The three volumes to the sound players (music; one-shot and looping effects) and the engine sounds.
    static void applyVolumes();

    /// The settings page's sliders: a volume set to `percent` (kept in 0..100), saved and heard at once.
    enum class Volume { Music, Effects, Engine };
    static void setVolume(Volume which, int percent);
    static int volume(Volume which);
    /// The frame-rate caps the settings page offers, 0 (the display's rate) first.
    static constexpr int kFpsChoices[] = {0, 30, 60, 120, 144, 240};
    /// The window's frame-rate cap (0: the display's rate, else FramePacing's range), saved and in
    /// force at once; a run's `--fps` stays over it. False for a rate out of range.
    static bool setFpsCap(int fps);
    /// The controls page's steps, saved and in force at once: a key or pad button (by name) for an
    /// operation's slot, or the slot cleared with an empty name (KeyBindings::bind, PadBindings::bind:
    /// a name another operation holds is refused and named in `holder`, and an operation keeps one
    /// key and one button at least); and every key and button back to its default.
    static bool bindKey(KeyBindings::Op op, size_t slot, const std::string& key,
                        std::optional<KeyBindings::Op>* holder = nullptr);
    static bool bindPad(PadBindings::Op op, size_t slot, const std::string& button,
                        std::optional<PadBindings::Op>* holder = nullptr);
    static void resetBindings();
};
