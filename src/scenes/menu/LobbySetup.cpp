#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Avatars.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "lobby/Multiplayerpage.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "lobby/OnlinePlayerDetails.h"
#include "scenes/menu/MenuPages.h"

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
    s.slot = art::element(panel, name, {slotX(k), 0}, {172, 340});
    art::panel(*s.slot, rim);
    eng::SceneObject* inner = art::element(*s.slot, "Card", {0, 0}, {162, 330});
    art::panel(*inner, art::hex(0xF1F3F5));
    eng::SceneObject* tagObj = art::element(*s.slot, "Tag", {0, 146}, {160, 30});
    art::label(*tagObj, tag, 18, art::hex(0x868E96), eng::TextAlign::MiddleCenter)->shadowColor = eng::Color::clear();
    eng::SceneObject* pic = art::element(*s.slot, "Picture", {0, 58}, {128, 128});
    s.picture = art::image(*pic, art::unknownAvatar(), eng::Color(1, 1, 1, 1));
    s.picture->raycastTarget = false;
    s.loading = art::element(*s.slot, "LoadingImg", {0, 58}, {156, 156});
    art::image(*s.loading, art::spinnerSprite(), art::hex(0xF77F00))->raycastTarget = false;
    eng::SceneObject* nameObj = art::element(*s.slot, "Name", {0, -40}, {156, 40});
    s.name = art::label(*nameObj, "", 24, art::hex(0x212529), eng::TextAlign::MiddleCenter);
    s.name->shadowColor = eng::Color::clear();
    eng::SceneObject* statusObj = art::element(*s.slot, "Status", {0, -112}, {156, 80});
    s.status = art::label(*statusObj, "CONNECTING\n", 22, art::hex(0x495057), eng::TextAlign::MiddleCenter);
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
    art::image(*bg, nullptr, art::hex(0x1B2033));
    eng::SceneObject* title = art::element(*page, "Title", {0, -70}, {900, 70}, {0.5f, 1.0f});
    art::label(*title, "FINDING RIDERS", 52, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);

    eng::SceneObject* panel = art::element(*page, "Popup", {0, -30}, {1140, 340});
    SlotParts me = buildSlot(*panel, "PlayerSlot", 0, art::hex(0xFFD60A), "YOU");
    auto* lobby = page->add<Multiplayerpage>();
    lobby->popup = panel;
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
