#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/GameSettings.h"

/// The settings page: the coin balance, the sound switch, which sets the master volume (not stored;
/// the page switches the sound on when it is first shown in a scene), the ghost switch, whose
/// setting is kept with the ghosts (GhostStore), and the music, effects and engine volumes, kept in the
/// game's settings file (GameSettings).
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
    /// The music, effects and engine volumes as "NN %" (GameSettings keeps them).
    eng::Handle<eng::Text> musicText, effectsText, engineText;
    /// One press of a volume's - or + moves it this many percent.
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
    /// The volume buttons: each is saved and heard at once.
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void EngineDown();
    void EngineUp();
    /// The three volume texts from the kept settings.
    void ShowVolumes();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<SettingsPage>& t);

private:
    void changeVolume(GameSettings::Volume which, int step);
};
