#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Avatars.h"
#include "game/art/LevelCards.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "lobby/Multiplayerpage.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "lobby/OnlinePlayerDetails.h"
#include "scenes/menu/MenuPages.h"
#include "scenes/menu/PageTopBar.h"
#include "ui/ButtonAnimation.h"

namespace scenes::menu {

namespace {
constexpr int kOpponentSlots = 5;
// Slot k (0 the player's) sits at this x in the panel; the panel moves right by mode to centre the
// slots shown (x 370 for two racers, 200 for four, 0 for six).
float slotX(int k) { return (float(k) - 2.5f) * 190.0f; }

struct SlotParts {
    eng::SceneObject* slot;
    eng::Image* picture;
    eng::SceneObject* loading;
    eng::Text* name;
    eng::Text* status;
};

SlotParts buildSlot(eng::SceneObject& panel, const std::string& name, int k, eng::Color rim, const std::string& tag) {
    SlotParts s{};
    // Cards as wide as the spacing allows and taller than the rest of the menu's, so the picture, the
    // name and a two-line status each have room.
    s.slot = art::element(panel, name, {slotX(k), 0}, {180, 390});
    art::panel(*s.slot, rim);
    eng::SceneObject* inner = art::element(*s.slot, "Card", {0, 0}, {170, 380});
    art::panel(*inner, art::hex(0xF1F3F5));
    eng::SceneObject* tagObj = art::element(*s.slot, "Tag", {0, 165}, {160, 30});
    art::label(*tagObj, tag, 17, art::hex(0x868E96), eng::TextAlign::MiddleCenter)->shadowColor = eng::Color::clear();
    eng::SceneObject* pic = art::element(*s.slot, "Picture", {0, 70}, {124, 124});
    s.picture = art::image(*pic, art::unknownAvatar(), eng::Color(1, 1, 1, 1));
    s.picture->raycastTarget = false;
    s.loading = art::element(*s.slot, "LoadingImg", {0, 70}, {150, 150});
    art::image(*s.loading, art::spinnerSprite(), art::hex(0xF77F00))->raycastTarget = false;
    eng::SceneObject* nameObj = art::element(*s.slot, "Name", {0, -40}, {156, 40});
    s.name = art::label(*nameObj, "", 22, art::hex(0x212529), eng::TextAlign::MiddleCenter);
    s.name->shadowColor = eng::Color::clear();
    eng::SceneObject* statusObj = art::element(*s.slot, "Status", {0, -125}, {160, 80});
    s.status = art::label(*statusObj, "CONNECTING\n", 18, art::hex(0x495057), eng::TextAlign::MiddleCenter);
    s.status->shadowColor = eng::Color::clear();
    return s;
}
}  // namespace

// The lobby: the player's slot and five opponent slots on one panel. The page stays hidden until the
// level selection opens it; each opponent slot does its one-time set-up the first time it is shown.
void buildLobbyPage(MenuBuild& b) {
    eng::SceneObject* page = pageObject(b, "MultiplayerPage");
    // The level selection page opens the lobby 0.3 s after a playable level is chosen.
    if (auto* levels = b.pages.pageObject(MenuPageNames::levelSelection))
        if (auto* choice = levels->get<LevelSelectionPage>()) choice->multiPlayerConnectingPage = page;
    eng::SceneObject* bg = art::element(*page, "Background", {0, 0}, {0, 0});
    bg->get<eng::UIRect>()->fillParent = true;
    // The level page's evening sky over the hills: the lobby is the same moment, just before the race.
    art::image(*bg, art::levelPageBackdropSprite(), eng::Color(1, 1, 1, 1))->raycastTarget = false;
    eng::SceneObject* title = art::element(*page, "Title", {0, -70}, {900, 70}, {0.5f, 1.0f});
    art::label(*title, "FINDING RIDERS", 52, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);

    eng::SceneObject* strip = art::element(*page, "Strip", {0, -30}, {0, 430});
    strip->get<eng::UIRect>()->size.x = 4000;  // across any window's width
    art::image(*strip, nullptr, eng::Color(0, 0, 0, 0.3f))->raycastTarget = false;
    eng::SceneObject* panel = art::element(*page, "Popup", {0, -30}, {1140, 390});
    // Back to the level page until the race is requested (Escape and a pad's B press it too).
    auto* back =
        anchored(art::panelButton(*page, "BackButton", "BACK", {110, -56}, {170, 70}, art::hex(0x3A86FF)), {0, 1});
    back->object().add<ButtonAnimation>();
    SlotParts me = buildSlot(*panel, "PlayerSlot", 0, art::hex(0xFFD60A), "YOU");
    auto* lobby = page->add<Multiplayerpage>();
    lobby->popup = panel;
    back->addOnClick(eng::ClickBinding::call(*lobby, "Leave"));
    lobby->backButton = back;
    lobby->playerImage = me.picture;
    lobby->playerName = me.name;
    lobby->playerConnectingTxt = me.status;
    lobby->playerLoadingImg = me.loading;
    for (int k = 1; k <= kOpponentSlots; ++k) {
        SlotParts s =
            buildSlot(*panel, "Opponent" + std::to_string(k), k, art::hex(0x495057), "RIDER " + std::to_string(k + 1));
        s.name->text = "- - -";
        auto* slot = s.slot->add<OnlinePlayerDetails>();
        slot->profilePic = s.picture;
        slot->loadingImg = s.loading;
        slot->connectingTxt = s.status;
        slot->nameTxt = s.name;
        slot->resourcesNameTxtFile = "ainames";
        s.slot->setActive(false);
        lobby->aiIcons.emplace_back(s.slot);
    }
}

}  // namespace scenes::menu
