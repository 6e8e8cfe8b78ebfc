/*
 * Runs the main menu: it keeps the coin text current, starts the backdrop and button animations on
 * timers, and leads from PLAY to the mode selection. Creation does the one-time work (coin watch,
 * name page, bikes), while activation repeats what must be renewed whenever the menu is shown
 * again. Page changes go through PageHandler.
 */
#include "menu/MainMenu.h"

#include <string>

#include "audio/AudioClipManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "progress/CoinWallet.h"
#include "engine/core/Log.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "race/GameManager.h"
#include "ui/PingPong.h"

void MainMenu::onCreate() {
    _instance = this;
    CoinWallet::Watch(*this, [this](int32_t, int64_t) { UpdateCoinText(); });
    // The stored "entername" key decides: while it is missing, the name and avatar page covers the
    // menu.
    if (auto* avatar = avatarSelectionPage.get()) avatar->setActive(!eng::Prefs::hasKey("entername"));
    // Started from onCreate, not onActivate, so coming back to the menu does not start the endless
    // bobbing again.
    invoke(&MainMenu::TweenBikes, 1.0);
}

void MainMenu::onFirstFrame() { GameManager::cameFromMenu = true; }

void MainMenu::onActivate() {
    if (PageHandler::_instance.exists()) PageHandler::_instance->pageType = PageHandler::pageTypeEnum::menu;
    UpdateCoinText();
    invoke(&MainMenu::ButtonTweening, 2.0);
}

void MainMenu::UpdateCoinText() {
    if (auto* t = totalCoinsText.get()) t->text = std::to_string(CoinWallet::Balance());
}

void MainMenu::PlayClick() {
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
    // The check for the top page waits until the timer fires, since another page can open during
    // the delay.
    invoke(&MainMenu::OpenModeSelection, kModeSelectionDelay);
}

void MainMenu::OpenModeSelection() {
    // PLAY was pressed on the main menu: a page opened over it since keeps the mode page shut.
    if (!PageHandler::IsOnTop(object())) {
        eng::log().debug("PLAY: the main menu is no longer shown, the mode selection stays shut");
        return;
    }
    if (PageHandler::_instance.exists()) PageHandler::_instance->open(MenuPageNames::modeSelection);
}

void MainMenu::ButtonTweening() {
    // The pulse is a PingPong component on the button itself; a button without one stays still.
    if (auto* b = playBtn.get())
        if (auto* pulse = b->get<PingPong>()) pulse->setEnabled(true);
}

void MainMenu::TweenBikes() {
    for (auto& h : bikes)
        if (auto* bike = h.get())
            eng::Tweens::moveBy(*bike, {0, kBikeBob, 0}, kBikeBobTime,
                                {.ease = eng::Ease::Linear,
                                 .loop = eng::TweenLoop::PingPong,
                                 .axes = eng::Axis::Y,
                                 .space = eng::TweenSpace::Local});
}

void MainMenu::inspect(eng::Inspector& in) {
    in("totalCoinsText", totalCoinsText);
    in("title", title);
    in("avatarSelectionPage", avatarSelectionPage);
    in("bikes", bikes);
    in("playBtn", playBtn);
}

void MainMenu::describe(eng::TypeBuilder<MainMenu>& t) {
    t.op("UpdateCoinText", &MainMenu::UpdateCoinText);
    t.op("PlayClick", &MainMenu::PlayClick);
    t.op("OpenModeSelection", &MainMenu::OpenModeSelection);
    t.op("ButtonTweening", &MainMenu::ButtonTweening);
    t.op("TweenBikes", &MainMenu::TweenBikes);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<MainMenu>(), true);
}  // namespace
