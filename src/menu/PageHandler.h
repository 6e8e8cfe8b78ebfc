#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

/// The menu scene's page switcher: exactly one page shows at a time, with the menu or the garage
/// backdrop behind it. It also writes the first-run progress defaults and decides which page opens
/// when the scene loads (the mode selection page right after a race result, else the main menu), and
/// shows the menu's ads: the banner at the start and an interstitial request at a fixed interval.
class PageHandler : public eng::Behaviour {
    ENGINE_BEHAVIOUR(PageHandler)
public:
    /// The page that announced itself last (main menu, settings, garage and level selection do).
    enum class pageTypeEnum { menu = 0, settings = 1, upgrade = 2, levelselection = 3, levelcomplete = 4, ingame = 5 };

    static inline eng::InstanceRef<PageHandler> _instance;
    pageTypeEnum pageType = pageTypeEnum::menu;
    eng::Handle<eng::SceneObject> menuPage;
    eng::Handle<eng::SceneObject> upgradePage;
    eng::Handle<eng::SceneObject> levelSelectionPage;
    eng::Handle<eng::SceneObject> storePage;
    eng::Handle<eng::SceneObject> settingsPages;
    eng::Handle<eng::SceneObject> modeSelectionPage;
    eng::Handle<eng::SceneObject> menuEnvironment;
    eng::Handle<eng::SceneObject> upgradeEnvironment;
    eng::AudioClipRef MenuSound;
    float adtime = 30;

    void onCreate() override;
    /// Starts the menu music and the banner, and the interstitial routine every `adtime` seconds.
    void onFirstFrame() override;

    /// Writes each first-run progress default whose key is absent; a stored value is never changed.
    static void SetStoreDefaults();

    void Open_Menu();
    void Open_ModeSelectionPage();
    void Open_Upgrade();
    void Open_LevelSelection();
    void Open_Store();
    void Open_Settings();
    void Close_Settings();
    /// Back to the page that announced itself last.
    void Close_Store();
    void ShowMenuEnvironment();
    void ShowUpgradeEnvironment();

    /// Seconds between menu interstitials: 45 when the stored "Session" is 1, else 30.
    static float AdPeriod();
    /// Waits `adtime` seconds of game time and asks for an interstitial, for as long as the scene lives.
    eng::Routine Callmainad();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<PageHandler>& t);

private:
    /// Shows `page` and hides every other page (the backdrops are the callers' business).
    void showOnly(eng::SceneObject* page);
};
ENGINE_ENUM_NAMES(PageHandler::pageTypeEnum, "menu", "settings", "upgrade", "levelselection", "levelcomplete", "ingame")
