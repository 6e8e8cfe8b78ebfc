#include <string>
#include <vector>

#include "audio/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/LevelCards.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "menu/ButtonNames.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/UnlockReveal.h"
#include "race/LevelData.h"
#include "scenes/menu/MenuPages.h"
#include "scenes/menu/PageTopBar.h"
#include "ui/RefusalShake.h"

namespace scenes::menu {

using eng::Color;
using eng::TextAlign;

namespace {

// The list's spacing: the page's scroll positions (0, -855, -1688, -2188) bring levels 1-4, 5-7,
// 8-12 and 12-15 fully into a 1280-unit-wide view with the first button's centre 270 units in and
// 220 units between centres.
constexpr float kFirstX = 270, kSpacing = 220;
const Color kWhite(1, 1, 1, 1);

void levelButton(eng::SceneObject& content, LevelSelectionPage& page, const LevelData& level) {
    const int k = level.number;
    auto* o = art::element(content, "Level" + std::to_string(k), {kFirstX + float(k - 1) * kSpacing, 0},
                           {float(art::kLevelCardW), float(art::kLevelCardH)}, {0, 0.5f});
    auto* card = art::image(*o, art::levelCardSprite(art::ThemeKind(level.theme % 3)), kWhite);
    o->add<eng::Button>()->addOnClick(eng::ClickBinding::call(page, "SelectLevel", k));
    page.levels.push_back(card);

    // Child 0: the number, its caption and what the level pays.
    auto* number = art::element(*o, "Number", {0, 0}, {190, 240});
    art::label(*art::element(*number, "Caption", {0, 80}, {180, 30}), "LEVEL", 22, kWhite, TextAlign::MiddleCenter);
    art::label(*art::element(*number, "Value", {0, 20}, {180, 90}), std::to_string(k), 76, kWhite,
               TextAlign::MiddleCenter);
    // The level's name under its number, so levels of one theme are told apart before they are raced.
    art::label(*art::element(*number, "Name", {0, -42}, {184, 30}), level.name, 17, kWhite, TextAlign::MiddleCenter)
        ->raycastTarget = false;
    auto* reward = art::element(*number, "Reward", {0, -86}, {150, 40});
    art::panel(*reward, Color(0, 0, 0, 0.45f))->raycastTarget = false;
    art::coinIcon(*reward, {-45, 0}, 28);
    art::label(*art::element(*reward, "Text", {18, 0}, {90, 36}), std::to_string(level.reward), 22, kWhite,
               TextAlign::MiddleCenter);
    // Child 1: the lock; child 2: the unlocked badge.
    auto* lock = art::element(*o, "Lock", {0, 0}, {190, 240});
    art::image(*lock, art::levelLockSprite(), kWhite);
    auto* refusal = o->add<RefusalShake>();
    refusal->shaken = lock;
    refusal->cue = game::MenuCue::Denied;
    // A play mark: the level is open to ride (a tick would read as "done").
    art::image(*art::element(*o, "Badge", {68, 94}, {50, 50}),
               art::roundButtonSprite(art::Glyph::Play, art::hex(0x3A86FF)), kWhite);
    // Child 3: the best time of the chosen mode under the card (the page fills it; empty without one).
    auto* best =
        art::label(*art::element(*o, "BestTime", {0, -138}, {190, 30}), "", 20, kWhite, TextAlign::MiddleCenter);
    best->raycastTarget = false;
}

}  // namespace

void buildLevelSelectionPage(MenuBuild& b) {
    auto& engine = eng::engine();
    std::vector<LevelData> levels;
    std::string error;
    if (!loadAllLevels(engine.resources().assetsDir(), levels, error)) {
        engine.abortScene(error);
        return;
    }
    auto* pageObj = pageObject(b, "LevelSelectionPage");
    auto* page = pageObj->add<LevelSelectionPage>();
    pageObj->add<UnlockReveal>();
    b.pages.add({.name = MenuPageNames::levelSelection,
                 .object = pageObj,
                 .announcedAs = PageHandler::pageTypeEnum::levelselection,
                 .opened = &PageHandler::HideUpgradeEnvironment,
                 .openButtons = {ButtonNames::carSelect}});
    auto* backdrop = art::element(*pageObj, "Backdrop", {0, 0}, {0, 0});
    backdrop->get<eng::UIRect>()->fillParent = true;
    art::image(*backdrop, art::levelPageBackdropSprite(), kWhite)->raycastTarget = false;

    page->totalCoinText = buildPageTopBar(b, *pageObj, "SELECT LEVEL", ButtonNames::backBtn, "TotalCoinText");

    // The strip the buttons scroll on: its left edge starts at the screen's left edge.
    auto* view = art::element(*pageObj, "LevelsView", {0, -20}, {1280, 300}, {0, 0.5f}, {0, 0.5f});
    const float width = kFirstX * 2 + kSpacing * float(levels.size() > 0 ? levels.size() - 1 : 0);
    auto* content = art::element(*view, "levelsContent", {0, 0}, {width, 300}, {0, 0.5f}, {0, 0.5f});
    page->levelsContent = content;
    for (const LevelData& level : levels) levelButton(*content, *page, level);
}

}  // namespace scenes::menu
