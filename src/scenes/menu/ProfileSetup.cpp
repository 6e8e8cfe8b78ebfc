#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Avatars.h"
#include "game/art/LobbySprites.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "lobby/AvatarSelection.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/MainMenu.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

namespace {
const eng::Color kInk = art::hex(0x212529);
const eng::Color kMuted = art::hex(0x6C757D);

// The name field: the typed text, a placeholder while it is empty, and a caret while it has the keyboard.
eng::Text* buildNameField(eng::SceneObject& card) {
    eng::SceneObject* fo = art::element(card, "NameField", {0, 128}, {560, 72});
    art::panel(*fo, art::hex(0xE9ECEF));
    eng::SceneObject* to = art::element(*fo, "Text", {0, 0}, {516, 72});
    eng::Text* typed = art::label(*to, "", 32, kInk, eng::TextAlign::MiddleLeft);
    typed->shadowColor = eng::Color::clear();
    eng::SceneObject* po = art::element(*fo, "Placeholder", {0, 0}, {516, 72});
    eng::Text* hint =
        art::label(*po, "Click here and type your name", 28, art::hex(0xADB5BD), eng::TextAlign::MiddleLeft, false);
    hint->shadowColor = eng::Color::clear();
    eng::SceneObject* co = art::element(*to, "Caret", {0, 0}, {3, 40});
    eng::Image* caret = art::image(*co, nullptr, kInk);
    caret->raycastTarget = false;
    auto* field = fo->add<eng::InputField>();
    field->characterLimit = 20;
    field->textComponent = typed;
    field->placeholder = hint;
    field->caret = caret;
    return typed;
}
}  // namespace

// The profile page, shown over the main menu until the player has a name and an avatar. Its behaviour
// sits on a root object of its own that is always active: the lobby reads the chosen avatar through it
// whether or not the page is shown.
void buildProfilePage(MenuBuild& b) {
    auto& world = eng::engine().world();
    auto* profile = world.create("AvatarSelection")->add<AvatarSelection>();

    eng::SceneObject* page = pageObject(b, "AvatarSelectionPage");
    // A child of the main menu: it shows and hides with it.
    if (auto* menu = b.pages.pageObject(MenuPageNames::menu)) {
        page->setParent(menu, false);
        // The main menu decides at its creation whether the page shows (no profile stored yet).
        if (auto* mainMenu = menu->get<MainMenu>()) mainMenu->avatarSelectionPage = page;
    }
    page->setActive(true);

    eng::SceneObject* shade = art::element(*page, "Shade", {0, 0}, {0, 0});
    shade->get<eng::UIRect>()->fillParent = true;
    art::image(*shade, nullptr, eng::Color(0, 0, 0, 0.6f));  // also keeps presses off the menu below

    eng::SceneObject* card = art::element(*page, "Card", {0, 12}, {940, 560});  // clear of the banner strip
    art::panel(*card, art::hex(0xF8F9FA));
    eng::SceneObject* title = art::element(*card, "Title", {0, 232}, {700, 60});
    art::label(*title, "CREATE YOUR RIDER", 42, kInk, eng::TextAlign::MiddleCenter)->shadowColor = eng::Color::clear();
    eng::SceneObject* nameLabel = art::element(*card, "NameLabel", {0, 182}, {560, 30});
    art::label(*nameLabel, "YOUR NAME", 22, kMuted, eng::TextAlign::MiddleLeft)->shadowColor = eng::Color::clear();
    profile->playerName = buildNameField(*card);

    eng::SceneObject* avatarLabel = art::element(*card, "AvatarLabel", {0, 66}, {560, 30});
    art::label(*avatarLabel, "PICK YOUR AVATAR", 22, kMuted, eng::TextAlign::MiddleLeft)->shadowColor =
        eng::Color::clear();
    eng::SceneObject* grid = art::element(*card, "Avatars", {0, -60}, {560, 240});
    for (int k = 1; k <= art::kAvatarCount; ++k) {
        int col = (k - 1) % 4, row = (k - 1) / 4;
        eng::SceneObject* a = art::element(*grid, "Avatar" + std::to_string(k),
                                           {-210.0f + 140.0f * float(col), 60.0f - 122.0f * float(row)}, {112, 112});
        profile->allSprites.emplace_back(art::image(*a, art::makeAvatar(k - 1), eng::Color(1, 1, 1, 1)));
        a->add<eng::Button>()->addOnClick(eng::ClickBinding::call(*profile, "SelectAvatar", k));
    }
    eng::SceneObject* tick = art::element(*grid, "TickMark", {0, 0}, {124, 124});
    art::image(*tick, art::tickMarkSprite(), eng::Color(1, 1, 1, 1))->raycastTarget = false;
    tick->setActive(false);
    profile->tickMark = tick;

    art::panelButton(*card, "ContinueButton", "CONTINUE", {0, -228}, {300, 76}, art::hex(0x2DC653))
        ->addOnClick(eng::ClickBinding::call(*profile, "ContinueBtnClick"));
    art::panelButton(*card, "SkipButton", "SKIP", {380, 232}, {120, 52}, art::hex(0x868E96))
        ->addOnClick(eng::ClickBinding::call(*profile, "OpenVsPage"));

    // Wider than any screen shape, so the strip always runs edge to edge.
    eng::SceneObject* strip = art::element(*page, "ErrorStrip", {0, -30}, {4000, 60}, {0.5f, 1.0f});
    art::image(*strip, nullptr, art::hex(0xE63946, 0.95f));
    eng::SceneObject* message = art::element(*strip, "ErrorTxt", {0, 0}, {1200, 60});
    profile->errorTxt = art::label(*message, "", 28, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    strip->setActive(false);
    profile->errorStrip = strip;
}

}  // namespace scenes::menu
