#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/MenuArt.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "menu/ButtonNames.h"
#include "menu/MainMenu.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "scenes/menu/MenuPages.h"
#include "ui/ButtonAnimation.h"
#include "ui/CrossFade.h"
#include "ui/PingPong.h"
#include "ui/ScaleObjs.h"
#include "ui/StoreButtonTweenings.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;

// A round picture button of `size` units.
eng::Button* roundButton(eng::SceneObject& parent, const char* name, eng::SpriteRef sprite, glm::vec2 pos, float size,
                         glm::vec2 anchor) {
    auto* o = art::element(parent, name, pos, {size, size}, anchor);
    art::image(*o, std::move(sprite), Color(1, 1, 1, 1));
    return o->add<eng::Button>();
}

// A caption under a round button.
void caption(eng::SceneObject& button, const char* text) {
    auto* o = art::element(button, "Caption", {0, -62}, {160, 30});
    art::label(*o, text, 18, Color(1, 1, 1, 1), TextAlign::MiddleCenter)->raycastTarget = false;
}
}  // namespace

// The main menu over the menu backdrop: title, balance, play (pulsing), a garage shortcut, settings
// and store at the top, rate and more games at the bottom, and the bikes of the backdrop bobbing.
void buildMainMenuPage(MenuBuild& b) {
    auto* page = pageObject(b, "MainMenu");
    auto* menu = page->add<MainMenu>();
    b.pages.add({.name = MenuPageNames::menu,
                 .object = page,
                 .announcedAs = PageHandler::pageTypeEnum::menu,
                 .opened =
                     [](PageHandler& h) {
                         h.ShowMenuEnvironment();
                         if (auto* clips = AudioClipManager::Instance()) {
                             if (clips->Sounds.empty()) clips->Sounds.resize(1);
                             clips->Sounds[0] = h.MenuSound;
                             clips->ContinueMusic();
                         }
                     },
                 .openButtons = {ButtonNames::back}});
    for (auto* bike : art::buildMenuBackdrop(b.menuBackdrop).bikes) menu->bikes.push_back(bike);

    auto* title = art::element(*page, "Title", {0, -96}, {900, 110}, {0.5f, 1.0f});
    // Sized so the title ends clear of the store button on the narrowest shape (the design width).
    art::label(*title, "DIRT RUSH", 84, art::hex(0xFFD166), TextAlign::MiddleCenter);
    auto* tagline = art::element(*title, "Tagline", {0, -70}, {900, 36});
    art::label(*tagline, "RACE  -  JUMP  -  WIN", 26, Color(1, 1, 1, 0.92f), TextAlign::MiddleCenter);
    menu->title = title;

    menu->totalCoinsText = art::coinCounter(*page, {-150, -56}, {1.0f, 1.0f});

    // Top corners: settings on the left, the store beside the balance on the right.
    auto* settings =
        roundButton(*page, "SettingsButton", art::gearButtonSprite(art::hex(0x6C757D)), {70, -70}, 92, {0.0f, 1.0f});
    namedButton(b, settings, ButtonNames::settingsOpen);
    auto* store = roundButton(*page, "StoreButton", art::roundButtonSprite(art::Glyph::Star, art::hex(0xF4B400)),
                              {-312, -56}, 80, {1.0f, 1.0f});
    namedButton(b, store, ButtonNames::store);

    // Play: the main way on; it pulses once the page has been shown a while. Even at the top of its
    // pulse it fits between the middle bike's wheels (at the low end of their bob) and the banner strip.
    eng::Text* playLabel = nullptr;
    auto* play = art::panelButton(*page, "PlayButton", "PLAY", {0, -232}, {300, 84}, art::hex(0x2DC653), &playLabel);
    play->addOnClick(eng::ClickBinding::call(*menu, "PlayClick"));
    auto* pulse = play->object().add<PingPong>();
    pulse->X = pulse->Y = 1.08f;
    pulse->time = 0.6f;
    pulse->effectType = eng::Ease::InOutSine;
    pulse->setEnabled(false);
    play->object().add<ButtonAnimation>();
    menu->playBtn = &play->object();

    auto* hint = art::element(*page, "PlayHint", {0, -228}, {600, 34}, {0.5f, 1.0f});
    auto* hintText = art::label(*hint, "TAP PLAY TO CHOOSE YOUR RACE", 24, Color(1, 1, 1, 1), TextAlign::MiddleCenter);
    hintText->raycastTarget = false;
    auto* blink = hint->add<CrossFade>();
    blink->loop = true;

    // The garage at once, keeping the race mode chosen last. This row and Play stay clear of the banner strip.
    auto* garage = art::panelButton(*page, "GarageButton", "GARAGE", {270, 118}, {200, 66}, art::hex(0x3A86FF));
    garage->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, garage, ButtonNames::play);

    // Bottom corners.
    auto* rate = roundButton(*page, "RateButton", art::roundButtonSprite(art::Glyph::Check, art::hex(0xE76F51)),
                             {80, 100}, 84, {0.0f, 0.0f});
    namedButton(b, rate, ButtonNames::rate);
    caption(rate->object(), "RATE US");
    auto* more = roundButton(*page, "MoreGamesButton", art::roundButtonSprite(art::Glyph::Play, art::hex(0x8338EC)),
                             {-80, 100}, 84, {1.0f, 0.0f});
    namedButton(b, more, ButtonNames::moreGames);
    caption(more->object(), "MORE GAMES");
    // No free gift: a desktop game without a shop has none to give, and a button that does nothing is not shown.

    // The buttons pop in one after the other each time the menu opens; the store button bounces (kept
    // out of the pop-in, whose shrink would become the bounce's starting size).
    auto* popIn = page->add<ScaleObjs>();
    for (eng::Button* x : {settings, garage, rate, more}) popIn->buttons.push_back(&x->object());
    auto* bounce = page->add<StoreButtonTweenings>();
    bounce->buttons = {&store->object()};
}

}  // namespace scenes::menu
