/*
 * Keeps the player's profile: it brings back the stored avatar, takes a new choice and writes name
 * and avatar to the preferences. SelectAvatar puts the choice in myImage, which the continue check
 * tests, and in imgInt, the number that SavePlayerDetails stores. Continuing by button or Return
 * passes that check, while OpenVsPage skips it and opens the mode selection. Both set "entername"
 * and hide the page, which belongs to MainMenu.
 */
#include "lobby/AvatarSelection.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "menu/MainMenu.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"

using eng::Prefs;

void AvatarSelection::onCreate() {
    instance = this;
    if (!Prefs::hasKey("playerimage")) Prefs::setInt("playerimage", 0);
    int k = Prefs::getInt("playerimage");
    // Zero stands for no avatar, because pictures are numbered from 1: a stored 3 restores
    // allSprites[2].
    if (k == 0) return;
    if (k < 0 || size_t(k) > allSprites.size()) {
        eng::log().warn("stored avatar {} is not one of the {} pictures; no avatar is restored", k, allSprites.size());
        return;
    }
    myImage = allSprites[size_t(k - 1)];
}

void AvatarSelection::onFrame() {
    auto* in = eng::Input::current();
    // The page must really be showing, or Return pressed elsewhere in the menu would save the
    // profile.
    auto* p = page();
    if (in && p && p->activeInHierarchy() && in->wentDown("Return")) ContinueBtnClick();
}

void AvatarSelection::SelectAvatar(int number) {
    // The pressed avatar button's image; a call without a press on an avatar (a script) picks the
    // numbered picture.
    eng::Image* img = nullptr;
    // The selected object counts only if its image is one of allSprites, so any other selected
    // control falls through to `number`.
    if (auto* pressed = eng::EventSystem::selected())
        if (auto* own = pressed->get<eng::Image>();
            own && std::any_of(allSprites.begin(), allSprites.end(), [own](const auto& h) { return h.get() == own; }))
            img = own;
    // The lower bound is tested before the conversion to size_t, and with 8 pictures 1 to 8 pass.
    if (!img && number >= 1 && size_t(number) <= allSprites.size()) img = allSprites[size_t(number - 1)].get();
    if (!img) {
        eng::log().warn("SelectAvatar({}): no avatar picture to choose", number);
        return;
    }
    myImage = img;
    // One tick object serves all the pictures, so it is moved under the chosen one and centred
    // there.
    if (auto* tick = tickMark.get()) {
        tick->setParent(&img->object(), false);
        tick->setLocalPosition({0, 0, 0});
        tick->setActive(true);
    }
    imgInt = number;
}

void AvatarSelection::ContinueBtnClick() {
    const std::string* message = nullptr;
    const eng::Text* name = playerName.get();
    // A missing text object counts as an empty name. `message` stays null only when both checks
    // pass.
    if (!name || name->text.empty())
        message = &kNoName;
    else if (!myImage)
        message = &kNoAvatar;
    if (!message) {
        Prefs::setInt("entername", 1);
        SavePlayerDetails();
        if (auto* p = page()) p->setActive(false);
        return;
    }
    // The routine waits a frame before showing the strip, so the text set below is already in
    // place.
    startRoutine(EnableErrorStrip(0));
    if (auto* t = errorTxt.get()) t->text = *message;
}

void AvatarSelection::OpenVsPage() {
    Prefs::setInt("entername", 1);
    if (auto* pages = PageHandler::_instance.get(); PageHandler::_instance.exists())
        pages->open(MenuPageNames::modeSelection);
    SavePlayerDetails();
    // Completed is completed: the page does not come back when the player returns to the main menu.
    if (auto* p = page()) p->setActive(false);
}

void AvatarSelection::SavePlayerDetails() {
    Prefs::setInt("playerimage", imgInt);
    if (!Prefs::hasKey("playername")) {
        const eng::Text* name = playerName.get();
        Prefs::setString("playername", name ? name->text : std::string());
    }
}

eng::Routine AvatarSelection::EnableErrorStrip(int /*time*/) {
    co_await eng::nextFrame();
    if (auto* s = errorStrip.get()) s->setActive(true);
    co_await eng::wait(5.0);
    // The handle is read again because the strip may have gone during the wait.
    if (auto* s = errorStrip.get()) s->setActive(false);
}

eng::SceneObject* AvatarSelection::page() const {
    return MainMenu::_instance.exists() ? MainMenu::_instance->avatarSelectionPage.get() : nullptr;
}

void AvatarSelection::inspect(eng::Inspector& in) {
    in("myImage", myImage);
    in("tickMark", tickMark);
    in("playerName", playerName);
    in("allSprites", allSprites);
    in("errorStrip", errorStrip);
    in("errorTxt", errorTxt);
    in("imgInt", imgInt);
}

void AvatarSelection::describe(eng::TypeBuilder<AvatarSelection>& t) {
    t.op("SelectAvatar", &AvatarSelection::SelectAvatar);
    t.op("ContinueBtnClick", &AvatarSelection::ContinueBtnClick);
    t.op("OpenVsPage", &AvatarSelection::OpenVsPage);
    t.op("SavePlayerDetails", &AvatarSelection::SavePlayerDetails);
    t.statics([](eng::Inspector& in) { in("instance", instance); });
}
