#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The settings page: the coin balance and the sound switch, which sets the master volume (not
/// stored; the page switches the sound on when it is first shown in a scene).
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

    void onFirstFrame() override;
    void onActivate() override;

    /// The sound switch: sets the state `soundValue` names (picture and master volume) and flips it.
    void CheckSound();
    /// `coinsText` = the stored balance.
    void UpdateCoinText();
    void TermsAndConditions() {}
    void PrivacyPolicy() {}

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<SettingsPage>& t);
};
