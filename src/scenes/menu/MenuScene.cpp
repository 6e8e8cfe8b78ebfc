#include "scenes/menu/MenuScene.h"

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Button.h"
#include "game/art/PausePanel.h"
#include "menu/BackKey.h"
#include "menu/PadFocus.h"
#include "menu/PageHandler.h"
#include "menu/UIInputHandler.h"
#include "race/BikeData.h"
#include "race/LevelData.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

eng::SceneObject* pageObject(MenuBuild& b, const char* name) {
    auto* page = eng::engine().world().create(name, &b.canvas);
    page->add<eng::UIRect>()->fillParent = true;
    page->setActive(false);
    return page;
}

eng::Button* namedButton(MenuBuild& b, eng::Button* button, const char* name) {
    // Copied into a std::string, since the pointer may not outlive the call: buildPageTopBar
    // passes backName.c_str(), taken from its caller's string.
    button->addOnClick(eng::ClickBinding::call(b.input, "StringName", std::string(name)));
    return button;
}

ShippedData shippedData() {
    ShippedData data;
    const auto& assets = eng::engine().resources().assetsDir();
    std::string error;
    std::vector<LevelData> levels;
    if (loadAllLevels(assets, levels, error))
        data.levels = int(levels.size());
    else
        eng::log().error("the menu cannot read the levels: {}", error);
    BikeCatalog catalog;
    if (loadBikeCatalog(assets, catalog, error))
        for (const BikeData& bike : catalog.bikes) data.bikeNames.push_back(bike.name);
    else
        eng::log().error("the menu cannot read the bikes: {}", error);
    return data;
}

void buildMenuScene() {
    auto& w = eng::engine().world();
    auto* camObj = w.create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->setPosition({0, 0, -10});
    auto* cam = camObj->add<eng::Camera>();
    cam->background = eng::Color::bytes(36, 41, 56);
    // A window narrower than 16:9 shows the backdrops as wide as a 16:9 one (more sky and floor), so the
    // bikes keep their places beside the pages' buttons, as the interface keeps its design width.
    cam->keepWidthBelowAspect = 16.0f / 9.0f;

    auto* clips = w.create("AudioClipManager")->add<AudioClipManager>();
    clips->Sounds = game::GameSounds::makeMenuClipList();

    auto* menuBackdrop = w.create("MenuEnvironment");
    auto* garageBackdrop = w.create("UpgradeEnvironment");
    garageBackdrop->setActive(false);

    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>()->expand = true;
    canvas->add<BackKey>();

    auto* input = w.create("UIInputHandler")->add<UIInputHandler>();
    input->effectType = eng::Ease::OutQuad;

    // The page switcher is created after its pages in tree order, so that its opening page choice at
    // creation finds every page already built (creations run in tree order after the set-up returns).
    auto* handlerObj = w.create("PageHandler");
    auto* handler = handlerObj->add<PageHandler>();
    handler->MenuSound = game::GameSounds::menuMusic();
    handler->menuEnvironment = menuBackdrop;
    handler->upgradeEnvironment = garageBackdrop;
    handler->canvas = canvas;

    MenuBuild build{*canvas, *handler, *menuBackdrop, *garageBackdrop, *input};
    for (PageBuilder page : menuPages()) page(build);
    // Last on the canvas, so the pads' focus frame draws over every page.
    auto* focus = canvas->add<PadFocus>();
    focus->pages = true;
    focus->frame = art::buildFocusFrame(*canvas);
}

}  // namespace scenes::menu
