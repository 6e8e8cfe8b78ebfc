#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/GameSettings.h"

/// The settings page: the coin balance, the sound switch, which sets the master volume (not stored;
/// the page switches the sound on when it is first shown in a scene), the ghost switch, whose
/// setting is kept with the ghosts (GhostStore), and sliders for the music, effects and engine
/// volumes and the window's frame-rate cap, kept in the game's settings file (GameSettings) and in
/// force as they move.
class SettingsPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(SettingsPage)
public:
    static inline eng::InstanceRef<SettingsPage> _instance;
    eng::Handle<eng::Text> coinsText;
    /// The state the next press of the switch sets: 1 on, 0 off.
    int soundValue = 1;
    eng::Handle<eng::Image> soundBtn;
    eng::SpriteRef soundOn;
    eng::SpriteRef soundOff;
    /// The ghost switch's caption: "ON" or "OFF", and its panel: blue when on, grey when off.
    eng::Handle<eng::Text> ghostText;
    eng::Handle<eng::Image> ghostPanel;
    eng::Color ghostOnColor, ghostOffColor;
    /// The music, effects and engine volumes (0..100), and their values as "NN %".
    eng::Handle<eng::Slider> musicSlider, effectsSlider, engineSlider;
    eng::Handle<eng::Text> musicText, effectsText, engineText;
    /// The frame-rate cap: the slider's position in GameSettings::kFpsChoices, and the cap as the player
    /// reads it ("DISPLAY", "144 FPS").
    eng::Handle<eng::Slider> fpsSlider;
    eng::Handle<eng::Text> fpsText;
    /// A volume's slider moves this many percent for one arrow or d-pad press.
    static constexpr int kVolumeStep = 10;

    void onFirstFrame() override;
    void onActivate() override;

    /// The sound switch: sets the state `soundValue` names (picture and master volume) and flips it.
    void CheckSound();
    /// `coinsText` = the stored balance.
    void UpdateCoinText();
    /// The ghost switch: turns the ghost of the best run off, or on again, and keeps the choice.
    void ToggleGhost();
    /// `ghostText` from the kept setting.
    void ShowGhostState();
    /// The sliders' operations: a volume in percent, saved and heard at once.
    void SetMusicVolume(int percent);
    void SetEffectsVolume(int percent);
    void SetEngineVolume(int percent);
    /// The frame-rate cap GameSettings::kFpsChoices[choice], saved and in force at once.
    void SetFpsChoice(int choice);
    /// The sliders and their texts from the kept settings.
    void ShowVolumes();
    void ShowFpsCap();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<SettingsPage>& t);

private:
    void setVolume(GameSettings::Volume which, int percent);
};
