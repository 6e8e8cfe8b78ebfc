/*
 * Runs two timed steps as routines: one hides the splash image and then asks the ad manager, if
 * there is one, for the bonus, and the other loads the menu scene by its build index.
 */
#include "ui/XMLMenu.h"

#include "ads/AdManager.h"
#include "engine/core/Engine.h"

namespace {
constexpr int kMenuBuildIndex = 1;
}

eng::Routine XMLMenu::CloseSplashscreen() {
    co_await eng::wait(kSplashTime);
    if (auto* s = splashimage.get()) s->setActive(false);
    if (auto* ads = AdManager::Instance()) ads->callbonus();
}

void XMLMenu::CallClosebutton() { startRoutine(LoadMenu()); }

eng::Routine XMLMenu::LoadMenu() {
    co_await eng::wait(0.1);
    eng::engine().loadScene(kMenuBuildIndex);
}
