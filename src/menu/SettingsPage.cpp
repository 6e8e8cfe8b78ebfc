#include "menu/SettingsPage.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "menu/GameSettings.h"
#include "menu/PageHandler.h"
#include "progress/CoinWallet.h"
#include "race/GhostStore.h"

void SettingsPage::onFirstFrame() {
    _instance = this;
    CoinWallet::Watch(*this, [this](int32_t, int64_t) { UpdateCoinText(); });
    CheckSound();
}

void SettingsPage::onActivate() {
    UpdateCoinText();
    ShowGhostState();
    ShowVolumes();
    if (PageHandler::_instance.exists()) PageHandler::_instance->pageType = PageHandler::pageTypeEnum::settings;
}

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

void SettingsPage::MusicDown() { changeVolume(GameSettings::Volume::Music, -kVolumeStep); }
void SettingsPage::MusicUp() { changeVolume(GameSettings::Volume::Music, kVolumeStep); }
void SettingsPage::EffectsDown() { changeVolume(GameSettings::Volume::Effects, -kVolumeStep); }
void SettingsPage::EffectsUp() { changeVolume(GameSettings::Volume::Effects, kVolumeStep); }
void SettingsPage::EngineDown() { changeVolume(GameSettings::Volume::Engine, -kVolumeStep); }
void SettingsPage::EngineUp() { changeVolume(GameSettings::Volume::Engine, kVolumeStep); }

void SettingsPage::changeVolume(GameSettings::Volume which, int step) {
    GameSettings::changeVolume(which, step);
    ShowVolumes();
}

void SettingsPage::ShowVolumes() {
    auto show = [](const eng::Handle<eng::Text>& h, GameSettings::Volume which) {
        if (auto* t = h.get()) t->text = std::to_string(GameSettings::volume(which)) + " %";
    };
    show(musicText, GameSettings::Volume::Music);
    show(effectsText, GameSettings::Volume::Effects);
    show(engineText, GameSettings::Volume::Engine);
}

void SettingsPage::UpdateCoinText() {
    if (auto* t = coinsText.get()) t->text = std::to_string(CoinWallet::Balance());
}

void SettingsPage::inspect(eng::Inspector& in) {
    in("coinsText", coinsText);
    in("soundValue", soundValue);
    in("soundBtn", soundBtn);
    in("ghostText", ghostText);
    in("ghostPanel", ghostPanel);
    in("ghostOnColor", ghostOnColor);
    in("ghostOffColor", ghostOffColor);
    in("musicText", musicText);
    in("effectsText", effectsText);
    in("engineText", engineText);
    in.readOnly("soundOn", eng::Value(soundOn ? soundOn->name : std::string()));
    in.readOnly("soundOff", eng::Value(soundOff ? soundOff->name : std::string()));
}

void SettingsPage::describe(eng::TypeBuilder<SettingsPage>& t) {
    t.op("CheckSound", &SettingsPage::CheckSound);
    t.op("UpdateCoinText", &SettingsPage::UpdateCoinText);
    t.op("ToggleGhost", &SettingsPage::ToggleGhost);
    t.op("ShowGhostState", &SettingsPage::ShowGhostState);
    t.op("MusicDown", &SettingsPage::MusicDown);
    t.op("MusicUp", &SettingsPage::MusicUp);
    t.op("EffectsDown", &SettingsPage::EffectsDown);
    t.op("EffectsUp", &SettingsPage::EffectsUp);
    t.op("EngineDown", &SettingsPage::EngineDown);
    t.op("EngineUp", &SettingsPage::EngineUp);
    t.op("ShowVolumes", &SettingsPage::ShowVolumes);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<SettingsPage>(), true);
}  // namespace
