#include "scenes/menu/MenuScene.h"

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "menu/PageHandler.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

eng::SceneObject* pageObject(MenuBuild& b, const char* name) {
    auto* page = eng::engine().world().create(name, &b.canvas);
    page->add<eng::UIRect>()->fillParent = true;
    page->setActive(false);
    return page;
}

void buildMenuScene() {
    auto& w = eng::engine().world();
    auto* camObj = w.create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->setPosition({0, 0, -10});
    auto* cam = camObj->add<eng::Camera>();
    cam->background = eng::Color::bytes(36, 41, 56);

    auto* clips = w.create("AudioClipManager")->add<AudioClipManager>();
    clips->Sounds = game::GameSounds::makeMenuClipList();

    auto* menuBackdrop = w.create("MenuEnvironment");
    auto* garageBackdrop = w.create("UpgradeEnvironment");
    garageBackdrop->setActive(false);

    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>()->expand = true;

    // The page switcher is created after its pages in tree order, so that its opening page choice at
    // creation finds every page already built (creations run in tree order after the set-up returns).
    auto* handlerObj = w.create("PageHandler");
    auto* handler = handlerObj->add<PageHandler>();
    handler->MenuSound = game::GameSounds::menuMusic();
    handler->menuEnvironment = menuBackdrop;
    handler->upgradeEnvironment = garageBackdrop;

    MenuBuild build{*canvas, *handler, *menuBackdrop, *garageBackdrop};
    for (PageBuilder page : menuPages()) page(build);
}

}  // namespace scenes::menu
