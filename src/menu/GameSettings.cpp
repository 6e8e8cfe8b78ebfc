/*
 * Holds the run's settings in one process-wide State and keeps the file and the users of the
 * values (binding tables, sound players, frame cap, window) in step with it. install opens the
 * file, whose text goes through decode and its small readers, and applies the frame cap and
 * fullscreen. Later changes go through the setters, which update the values and write the whole
 * set again through encode. Until open has named a file, save writes nothing and returns false.
 */
#include "menu/GameSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/FramePacing.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonErrorText.h"
#include "engine/core/Log.h"
#include "engine/prefs/DurableFile.h"
#include "engine/render/Window.h"

namespace fs = std::filesystem;

namespace {
struct State {
    GameSettings::Values values;
    fs::path file;
};
State& state() {
    static State s;
    return s;
}

// One whole number of the file, in its range; false (with why) for anything else.
bool readInt(const nlohmann::json& j, const char* key, int lo, int hi, int& out, std::string& why) {
    if (!j.contains(key)) return true;  // absent: the default
    const auto& v = j[key];
    // The type test must come first: get throws on a string or an object, and decode calls this
    // outside its try block. A number written as 50.0 is a float to the parser and is refused as
    // well.
    if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi) {
        why = std::string("\"") + key + "\" is not a whole number from " + std::to_string(lo) + " to " +
              std::to_string(hi);
        return false;
    }
    out = int(v.get<int64_t>());
    return true;
}

// One line of bindings of the file (KeyBindings::decode, PadBindings::decode); false (with why) for
// anything else.
using DecodeBindings = std::optional<BindingTable::Table> (*)(const std::string&, std::string&);
bool readBindings(const nlohmann::json& j, const char* key, const char* what, DecodeBindings decode,
                  BindingTable::Table& out, std::string& why) {
    if (!j.contains(key)) return true;  // absent: the defaults
    // The comma operator sets why, then yields the false that is returned.
    if (!j[key].is_string()) return why = std::string("\"") + key + "\" is not a line of " + what + " bindings", false;
    std::string lineWhy;
    auto t = decode(j[key].get<std::string>(), lineWhy);
    if (!t) return why = std::string("\"") + key + "\": " + lineWhy, false;
    out = *t;
    return true;
}

// The tables of the values in force where the race reads them.
void useBindings(const GameSettings::Values& v) {
    KeyBindings::use(v.keys);
    PadBindings::use(v.pad);
}

// Returns a reference, so volume and setVolume share one mapping; a value other than Music or
// Effects lands on the engine volume.
int& volumeSlot(GameSettings::Values& v, GameSettings::Volume which) {
    return which == GameSettings::Volume::Music     ? v.musicVolume
           : which == GameSettings::Volume::Effects ? v.effectsVolume
                                                    : v.engineVolume;
}
}  // namespace

GameSettings::Values& GameSettings::values() { return state().values; }

std::string GameSettings::encode(const Values& v) {
    // A new setting needs an entry here and a matching read in decode, or it is lost at the next
    // start.
    nlohmann::json j = {{"musicVolume", v.musicVolume},
                        {"effectsVolume", v.effectsVolume},
                        {"engineVolume", v.engineVolume},
                        {"fullscreen", v.fullscreen},
                        {"fpsCap", v.fpsCap},
                        {"keys", KeyBindings::encode(v.keys)},
                        {"pad", PadBindings::encode(v.pad)}};
    return j.dump(2) + "\n";
}

std::optional<GameSettings::Values> GameSettings::decode(const std::string& text, std::string& why) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // out_of_range too: a number beyond a double
        why = eng::jsonErrorText(e);
        return std::nullopt;
    }
    if (!j.is_object()) return why = "not a settings object", std::nullopt;
    // Starts from the defaults, which absent entries keep. One bad entry rejects the whole text,
    // while unknown names are ignored.
    Values v;
    const int fpsHi = eng::FramePacing::kMaxRate;
    if (!readInt(j, "musicVolume", 0, kMaxVolume, v.musicVolume, why) ||
        !readInt(j, "effectsVolume", 0, kMaxVolume, v.effectsVolume, why) ||
        !readInt(j, "engineVolume", 0, kMaxVolume, v.engineVolume, why) ||
        !readInt(j, "fpsCap", 0, fpsHi, v.fpsCap, why))
        return std::nullopt;
    // readInt let through 0 to kMaxRate; this takes out the gap from 1 to just below kMinRate,
    // since 0 has a meaning of its own.
    if (v.fpsCap != 0 && v.fpsCap < eng::FramePacing::kMinRate)
        return why = "\"fpsCap\" is neither 0 nor a rate from " + std::to_string(eng::FramePacing::kMinRate),
               std::nullopt;
    if (!readBindings(j, "keys", "key", KeyBindings::decode, v.keys, why) ||
        !readBindings(j, "pad", "pad button", PadBindings::decode, v.pad, why))
        return std::nullopt;
    if (j.contains("fullscreen")) {
        if (!j["fullscreen"].is_boolean()) return why = "\"fullscreen\" is not true or false", std::nullopt;
        v.fullscreen = j["fullscreen"].get<bool>();
    }
    return v;
}

void GameSettings::open(const fs::path& file) {
    auto& s = state();
    // Set before reading, so save has a target even when the file does not exist yet. The defaults
    // go into the values and the binding tables first, so an exit that decodes nothing leaves the
    // two in agreement, also when open runs again.
    s.file = file;
    s.values = {};
    useBindings(s.values);
    std::string bytes, err;
    bool exists = false;
    if (!eng::readWholeFile(file, bytes, exists, err, eng::kSmallFileBytes)) {
        // An absent file is not a damaged one: no warning, and nothing to set aside.
        if (!exists) return;
    } else if (auto v = decode(bytes, err)) {
        s.values = *v;
        useBindings(s.values);
        return;
    }
    // Damaged or unreadable: kept aside, never written over, and the defaults serve.
    std::string moveErr;
    if (auto moved = eng::moveAsideDamaged(file, moveErr))
        eng::log().warn("settings: {} is damaged ({}); kept aside as {}, the defaults serve", file.string(), err,
                        moved->filename().string());
    else
        eng::log().error("settings: {} is damaged ({}) and cannot be moved aside: {}", file.string(), err, moveErr);
}

bool GameSettings::save() {
    auto& s = state();
    if (s.file.empty()) return false;
    std::string err;
    if (eng::writeFileDurably(s.file, encode(s.values), err)) return true;
    eng::log().error("settings: cannot be kept in {}: {}", s.file.string(), err);
    return false;
}

void GameSettings::install(eng::App& app) {
    if (!app.dataDir().empty()) open(app.dataDir() / kFileName);
    app.engine().addSceneBuiltHook([](const std::string&) { applyVolumes(); });
    app.setFrameRateCap(values().fpsCap);
    if (auto* w = app.window()) {
        // The stored mode is applied before the handler is attached, so doing so does not write
        // the file through it.
        w->setFullscreen(values().fullscreen);
        w->onFullscreenChanged = [](bool on) {
            values().fullscreen = on;
            save();
        };
    }
}

void GameSettings::applyVolumes() {
    const Values& v = values();
    eng::SoundPlayer::music().setVolumePercent(float(v.musicVolume));
    eng::SoundPlayer::oneShot().setVolumePercent(float(v.effectsVolume));
    // Only the bikes' engines loop (EngineSound).
    eng::SoundPlayer::looping().setVolumePercent(float(v.engineVolume));
}

int GameSettings::volume(Volume which) { return volumeSlot(values(), which); }

void GameSettings::setVolume(Volume which, int percent) {
    int& slot = volumeSlot(values(), which);
    // Clamped before the comparison, so 130 asked for at 100 counts as no change and causes no
    // write.
    const int to = std::clamp(percent, 0, kMaxVolume);
    if (slot == to) return;
    slot = to;
    save();
    applyVolumes();
}

bool GameSettings::setFpsCap(int fps) {
    if (fps != 0 && (fps < eng::FramePacing::kMinRate || fps > eng::FramePacing::kMaxRate)) return false;
    if (values().fpsCap != fps) {
        values().fpsCap = fps;
        save();
    }
    // Passed on even when the value is unchanged, so the app's cap agrees with the settings after
    // each accepted call.
    if (auto* app = eng::App::current()) app->setFrameRateCap(fps);
    return true;
}

bool GameSettings::bindKey(KeyBindings::Op op, size_t slot, const std::string& key,
                           std::optional<KeyBindings::Op>* holder) {
    // The live table decides and changes first, then the values take a copy of it for the file. A
    // refusal returns before the values or the file are touched. A failed save is only logged: the
    // binding holds for this run and the result is still true.
    if (!KeyBindings::bind(op, slot, key, holder)) return false;
    values().keys = KeyBindings::table();
    save();
    return true;
}

bool GameSettings::bindPad(PadBindings::Op op, size_t slot, const std::string& button,
                           std::optional<PadBindings::Op>* holder) {
    if (!PadBindings::bind(op, slot, button, holder)) return false;
    values().pad = PadBindings::table();
    save();
    return true;
}

void GameSettings::resetBindings() {
    // The other way round from bindKey: the values change first and are then pushed into the live
    // tables.
    values().keys = KeyBindings::defaults();
    values().pad = PadBindings::defaults();
    useBindings(values());
    save();
}
