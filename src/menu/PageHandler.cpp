#include "menu/PageHandler.h"

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/prefs/Prefs.h"
#include "ads/AdManagerCall.h"
#include "progress/GameEnum.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"

void PageHandler::onCreate() {
    SetStoreDefaults();
    _instance = this;
    // A race result is pending: the player goes on to choose the next race; the flags are cleared so
    // that the next load without a new result opens the main menu.
    if (LevelCompletePage::isLevelComplete || LevelFailPage::isLevelFail) {
        LevelCompletePage::isLevelComplete = false;
        LevelFailPage::isLevelFail = false;
        Open_ModeSelectionPage();
    } else {
        Open_Menu();
    }
}

void PageHandler::onFirstFrame() {
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::BG);
    AdManagerCall::Call("ShowBanner");
    adtime = AdPeriod();
    startRoutine(Callmainad());
}

float PageHandler::AdPeriod() { return eng::Prefs::getInt("Session") == 1 ? 45.0f : 30.0f; }

eng::Routine PageHandler::Callmainad() {
    for (;;) {
        co_await eng::wait(adtime);
        AdManagerCall::Call("ShowInterstitial");
    }
}

void PageHandler::SetStoreDefaults() { GameEnum::WriteFirstRunDefaults(); }

void PageHandler::showOnly(eng::SceneObject* page) {
    // Hide first, then show, so the shown page's activation sees the others already gone.
    for (auto* h : {&menuPage, &upgradePage, &levelSelectionPage, &storePage, &settingsPages, &modeSelectionPage})
        if (auto* p = h->get(); p && p != page) p->setActive(false);
    if (page) page->setActive(true);
}

void PageHandler::ShowMenuEnvironment() {
    if (auto* e = menuEnvironment.get()) e->setActive(true);
    if (auto* e = upgradeEnvironment.get()) e->setActive(false);
}

void PageHandler::ShowUpgradeEnvironment() {
    if (auto* e = menuEnvironment.get()) e->setActive(false);
    if (auto* e = upgradeEnvironment.get()) e->setActive(true);
}

void PageHandler::Open_Menu() {
    showOnly(menuPage.get());
    ShowMenuEnvironment();
    if (auto* clips = AudioClipManager::Instance()) {
        if (clips->Sounds.empty()) clips->Sounds.resize(1);
        clips->Sounds[0] = MenuSound;
        clips->Play(game::MenuCue::Music);
    }
}

void PageHandler::Open_ModeSelectionPage() {
    showOnly(modeSelectionPage.get());
    if (auto* e = upgradeEnvironment.get()) e->setActive(false);
}

void PageHandler::Open_Upgrade() {
    showOnly(upgradePage.get());
    ShowUpgradeEnvironment();
    AdManagerCall::Call("HideBanner");
}

void PageHandler::Open_LevelSelection() {
    showOnly(levelSelectionPage.get());
    if (auto* e = upgradeEnvironment.get()) e->setActive(false);
}

void PageHandler::Open_Store() {
    showOnly(storePage.get());
    if (auto* e = upgradeEnvironment.get()) e->setActive(false);
}

void PageHandler::Open_Settings() { showOnly(settingsPages.get()); }

void PageHandler::Close_Settings() {
    if (auto* p = settingsPages.get()) p->setActive(false);
    if (auto* p = storePage.get()) p->setActive(false);
    if (auto* p = menuPage.get()) p->setActive(true);
}

void PageHandler::Close_Store() {
    switch (pageType) {
        case pageTypeEnum::upgrade: Open_Upgrade(); break;
        case pageTypeEnum::levelselection: Open_LevelSelection(); break;
        case pageTypeEnum::settings: Open_Settings(); break;
        case pageTypeEnum::menu: Open_Menu(); break;
        default: break;
    }
}

void PageHandler::inspect(eng::Inspector& in) {
    in("pageType", pageType);
    in("menuPage", menuPage);
    in("upgradePage", upgradePage);
    in("levelSelectionPage", levelSelectionPage);
    in("storePage", storePage);
    in("settingsPages", settingsPages);
    in("modeSelectionPage", modeSelectionPage);
    in("menuEnvironment", menuEnvironment);
    in("upgradeEnvironment", upgradeEnvironment);
    in("MenuSound", MenuSound);
    in("adtime", adtime);
}

void PageHandler::describe(eng::TypeBuilder<PageHandler>& t) {
    t.op("Open_Menu", &PageHandler::Open_Menu);
    t.op("Open_ModeSelectionPage", &PageHandler::Open_ModeSelectionPage);
    t.op("Open_Upgrade", &PageHandler::Open_Upgrade);
    t.op("Open_LevelSelection", &PageHandler::Open_LevelSelection);
    t.op("Open_Store", &PageHandler::Open_Store);
    t.op("Open_Settings", &PageHandler::Open_Settings);
    t.op("Close_Settings", &PageHandler::Close_Settings);
    t.op("Close_Store", &PageHandler::Close_Store);
    t.op("ShowMenuEnvironment", &PageHandler::ShowMenuEnvironment);
    t.op("ShowUpgradeEnvironment", &PageHandler::ShowUpgradeEnvironment);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}
