/*
 * Connects the settings page's widgets to the stores behind them: coins, ghosts and game settings.
 * A change is written to its store first, and the matching Show method then reads it back, so the
 * widgets present what the store holds rather than what was asked for. Activation runs the same
 * Show methods. The sound switch is the exception: its state lives in `soundValue` alone and goes
 * straight to the master volume.
 */
#include "menu/SettingsPage.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "menu/GameSettings.h"
#include "menu/PageHandler.h"
#include "progress/CoinWallet.h"
#include "race/GhostStore.h"

// The watch keeps the balance current while the page stays open. `CheckSound` then runs as if the
// switch were pressed: with the initial `soundValue` of 1 it turns the sound on and leaves 0 for
// the next press.
void SettingsPage::onFirstFrame() {
    _instance = this;
    CoinWallet::Watch(*this, [this](int32_t, int64_t) { UpdateCoinText(); });
    CheckSound();
}

// Everything is read again, as the stores can change while the page is hidden. Writing `pageType`
// is what lets `PageHandler::OpenAnnounced` come back here.
void SettingsPage::onActivate() {
    UpdateCoinText();
    ShowGhostState();
    ShowVolumes();
    ShowFpsCap();
    if (PageHandler::_instance.exists()) PageHandler::_instance->pageType = PageHandler::pageTypeEnum::settings;
}

// `soundValue` is the state to set, not the current one. From 1: the on picture, volume 1.0, and 0
// is kept; the next press shows the off picture, sets 0.0 and keeps 1. Any other value, which
// scripts could write, changes nothing.
void SettingsPage::CheckSound() {
    if (soundValue != 0 && soundValue != 1) return;
    const bool on = soundValue == 1;
    if (auto* img = soundBtn.get()) img->sprite = on ? soundOn : soundOff;
    eng::AudioSystem::of(eng::engine()).setMasterVolume(on ? 1.0f : 0.0f);
    soundValue = on ? 0 : 1;
}

void SettingsPage::ToggleGhost() {
    GhostStore::setEnabled(!GhostStore::enabled());
    ShowGhostState();
}

void SettingsPage::ShowGhostState() {
    const bool on = GhostStore::enabled();
    if (auto* t = ghostText.get()) t->text = on ? "ON" : "OFF";
    if (auto* p = ghostPanel.get()) p->color = on ? ghostOnColor : ghostOffColor;
}

void SettingsPage::SetMusicVolume(int percent) { setVolume(GameSettings::Volume::Music, percent); }
void SettingsPage::SetEffectsVolume(int percent) { setVolume(GameSettings::Volume::Effects, percent); }
void SettingsPage::SetEngineVolume(int percent) { setVolume(GameSettings::Volume::Engine, percent); }

// Shared by the three volume operations. It refreshes all three sliders, not just the moved one,
// from the stored values.
void SettingsPage::setVolume(GameSettings::Volume which, int percent) {
    GameSettings::setVolume(which, percent);
    ShowVolumes();
}

// Slider and text are filled from the same value, and a missing widget is skipped without holding
// up the other.
void SettingsPage::ShowVolumes() {
    auto show = [](const eng::Handle<eng::Slider>& slider, const eng::Handle<eng::Text>& text,
                   GameSettings::Volume which) {
        const int v = GameSettings::volume(which);
        if (auto* s = slider.get()) s->showValue(float(v));
        if (auto* t = text.get()) t->text = std::to_string(v) + " %";
    };
    show(musicSlider, musicText, GameSettings::Volume::Music);
    show(effectsSlider, effectsText, GameSettings::Volume::Effects);
    show(engineSlider, engineText, GameSettings::Volume::Engine);
}

// The slider's position is an index, not a rate. It is clamped to the table first: with four
// choices, -1 becomes 0 and 9 becomes 3, so the lookup stays in range.
void SettingsPage::SetFpsChoice(int choice) {
    const auto& choices = GameSettings::kFpsChoices;
    GameSettings::setFpsCap(choices[size_t(std::clamp(choice, 0, int(std::size(choices)) - 1))]);
    ShowFpsCap();
}

void SettingsPage::ShowFpsCap() {
    const int cap = GameSettings::values().fpsCap;
    // A cap set in the file by hand shows as it is, the knob at the nearest choice.
    const auto& choices = GameSettings::kFpsChoices;
    // The smallest distance wins, and on a tie the earlier choice stays. If the neighbours were 60
    // and 144, a cap of 100 would be 40 and 44 away: the knob goes to 60 while the text still
    // reads "100 FPS".
    size_t nearest = 0;
    for (size_t i = 1; i < std::size(choices); ++i)
        if (std::abs(choices[i] - cap) < std::abs(choices[nearest] - cap)) nearest = i;
    if (auto* s = fpsSlider.get()) s->showValue(float(nearest));
    if (auto* t = fpsText.get()) t->text = cap == 0 ? "DISPLAY" : std::to_string(cap) + " FPS";
}

void SettingsPage::UpdateCoinText() {
    if (auto* t = coinsText.get()) t->text = std::to_string(CoinWallet::Balance());
}

// The sprites are listed by name and read-only, with an empty string when none is set; the other
// fields can be changed through the inspector.
void SettingsPage::inspect(eng::Inspector& in) {
    in("coinsText", coinsText);
    in("soundValue", soundValue);
    in("soundBtn", soundBtn);
    in("ghostText", ghostText);
    in("ghostPanel", ghostPanel);
    in("ghostOnColor", ghostOnColor);
    in("ghostOffColor", ghostOffColor);
    in("musicSlider", musicSlider);
    in("effectsSlider", effectsSlider);
    in("engineSlider", engineSlider);
    in("musicText", musicText);
    in("effectsText", effectsText);
    in("engineText", engineText);
    in("fpsSlider", fpsSlider);
    in("fpsText", fpsText);
    in.readOnly("soundOn", eng::Value(soundOn ? soundOn->name : std::string()));
    in.readOnly("soundOff", eng::Value(soundOff ? soundOff->name : std::string()));
}

// The strings are the names by which operations are called, so renaming a method here must leave
// its string alone or change the callers too.
void SettingsPage::describe(eng::TypeBuilder<SettingsPage>& t) {
    t.op("CheckSound", &SettingsPage::CheckSound);
    t.op("UpdateCoinText", &SettingsPage::UpdateCoinText);
    t.op("ToggleGhost", &SettingsPage::ToggleGhost);
    t.op("ShowGhostState", &SettingsPage::ShowGhostState);
    t.op("SetMusicVolume", &SettingsPage::SetMusicVolume);
    t.op("SetEffectsVolume", &SettingsPage::SetEffectsVolume);
    t.op("SetEngineVolume", &SettingsPage::SetEngineVolume);
    t.op("SetFpsChoice", &SettingsPage::SetFpsChoice);
    t.op("ShowVolumes", &SettingsPage::ShowVolumes);
    t.op("ShowFpsCap", &SettingsPage::ShowFpsCap);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<SettingsPage>(), true);
}  // namespace
