#include <string>
#include <vector>

#include "audio/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/LevelCards.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "lobby/Multiplayerpage.h"
#include "menu/ButtonNames.h"
#include "menu/LevelListScroller.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/UnlockReveal.h"
#include "progress/UserLevels.h"
#include "race/GhostStore.h"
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

// A player's name on a card: a long one on two lines (at the space nearest the middle, else the
// middle), the longer line shrunk to the card's width as the lobby fits its names.
void fitName(eng::Text& t, const std::string& name, float size) {
    constexpr size_t kOneLine = 14;
    std::string first = name, second;
    if (name.size() > kOneLine) {
        size_t cut = name.size() / 2;
        for (size_t d = 0; d < name.size() / 2; ++d) {
            if (name[name.size() / 2 - d] == ' ') {
                cut = name.size() / 2 - d;
                break;
            }
            if (name.size() / 2 + d < name.size() && name[name.size() / 2 + d] == ' ') {
                cut = name.size() / 2 + d;
                break;
            }
        }
        first = name.substr(0, cut);
        second = name.substr(name[cut] == ' ' ? cut + 1 : cut);
    }
    t.text = first.size() >= second.size() ? first : second;
    Multiplayerpage::FitName(t, size);
    t.text = second.empty() ? first : first + "\n" + second;
}

// A card of the player's own level `index`: its name, its best time and EDIT; a file that cannot be
// read says so and cannot be raced.
void myLevelButton(eng::SceneObject& content, LevelSelectionPage& page, size_t index, float x) {
    const std::string& name = page.myLevelNames[index];
    LevelData level;
    std::string error;
    const bool readable = UserLevels::load(name, level, error);
    if (!readable) eng::log().warn("levels: {}", error);
    page.myLevelKeys.push_back(readable ? GhostStore::userLevelKey(name, level) : std::string());
    auto* o = art::element(content, "MyLevel" + std::to_string(index), {x, 0},
                           {float(art::kLevelCardW), float(art::kLevelCardH)}, {0, 0.5f});
    art::image(*o, art::levelCardSprite(art::ThemeKind(readable ? level.theme % 3 : 0)), kWhite);
    auto* play = o->add<eng::Button>();
    play->addOnClick(eng::ClickBinding::call(page, "SelectUserLevel", int(index)));
    play->interactable = readable;
    auto* info = art::element(*o, "Info", {0, 0}, {190, 240});
    art::label(*art::element(*info, "Caption", {0, 80}, {180, 30}), "MY LEVEL", 20, kWhite, TextAlign::MiddleCenter)
        ->raycastTarget = false;
    auto* title =
        art::label(*art::element(*info, "Name", {0, 26}, {180, 70}), name, 24, kWhite, TextAlign::MiddleCenter);
    title->raycastTarget = false;
    fitName(*title, name, 24);
    if (!readable)
        art::label(*art::element(*info, "Damaged", {0, -20}, {180, 30}), "CANNOT BE READ", 17, art::hex(0xFF6B6B),
                   TextAlign::MiddleCenter)
            ->raycastTarget = false;
    else
        // What the editor's check found when the level was saved: the time to beat, or where it stops a rider.
        art::label(*art::element(*info, "Check", {0, -20}, {180, 30}), levelCheckText(level.par, level.stuckAt), 17,
                   level.stuckAt ? art::hex(0xE63946) : kWhite, TextAlign::MiddleCenter)
            ->raycastTarget = false;
    auto* edit = art::panelButton(*o, "Edit", "EDIT", {0, -80}, {110, 44}, art::hex(0x3A86FF));
    edit->addOnClick(eng::ClickBinding::call(page, "EditUserLevel", int(index)));
    edit->interactable = readable;
    auto* best =
        art::label(*art::element(*o, "BestTime", {0, -138}, {190, 30}), "", 20, kWhite, TextAlign::MiddleCenter);
    best->raycastTarget = false;
    page.myLevelBestTimes.push_back(best);
}

// The first card of the player's strip: a new level in the editor.
void newLevelButton(eng::SceneObject& content, LevelSelectionPage& page) {
    auto* o =
        art::element(content, "NewLevel", {kFirstX, 0}, {float(art::kLevelCardW), float(art::kLevelCardH)}, {0, 0.5f});
    art::panel(*o, Color(0, 0, 0, 0.5f));
    o->add<eng::Button>()->addOnClick(eng::ClickBinding::call(page, "NewLevel"));
    art::label(*art::element(*o, "Plus", {0, 30}, {180, 110}), "+", 96, kWhite, TextAlign::MiddleCenter)
        ->raycastTarget = false;
    art::label(*art::element(*o, "Caption", {0, -60}, {180, 40}), "NEW LEVEL", 24, kWhite, TextAlign::MiddleCenter)
        ->raycastTarget = false;
}

// A strip for `cards` cards with the list's spacing, inside the view.
eng::SceneObject* strip(eng::SceneObject& view, const char* name, size_t cards) {
    const float width = kFirstX * 2 + kSpacing * float(cards > 0 ? cards - 1 : 0);
    return art::element(view, name, {0, 0}, {width, 300}, {0, 0.5f}, {0, 0.5f});
}

eng::Image* tab(eng::SceneObject& page, LevelSelectionPage& levels, const char* name, const char* text, float x,
                const char* op) {
    auto* button = art::panelButton(page, name, text, {x, 215}, {230, 52}, art::hex(0x2A9D8F));
    button->addOnClick(eng::ClickBinding::call(levels, op));
    return button->object().get<eng::Image>();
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
    // The view catches presses between the cards too, so a drag may start anywhere on the list.
    art::image(*view, nullptr, Color(0, 0, 0, 0));
    auto* content = strip(*view, "levelsContent", levels.size());
    page->levelsContent = content;
    for (const LevelData& level : levels) levelButton(*content, *page, level);

    // The player's own levels, read from the store as the menu is built (the editor is a scene of its
    // own, so they cannot change while the page is up).
    page->myLevelNames = UserLevels::names();
    auto* mine = strip(*view, "myLevelsContent", page->myLevelNames.size() + 1);
    page->myLevelsContent = mine;
    newLevelButton(*mine, *page);
    for (size_t i = 0; i < page->myLevelNames.size(); ++i)
        myLevelButton(*mine, *page, i, kFirstX + float(i + 1) * kSpacing);
    mine->setActive(false);
    page->scroller = view->add<LevelListScroller>();
    page->scroller->content = content;

    page->levelsTab = tab(*pageObj, *page, "LevelsTab", "LEVELS", -125, "ShowLevels");
    page->myLevelsTab = tab(*pageObj, *page, "MyLevelsTab", "MY LEVELS", 125, "ShowMyLevels");
}

}  // namespace scenes::menu
