#include <algorithm>
#include <string>

#include "ads/AdAvailability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/MenuArt.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "menu/ButtonNames.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/StorePage.h"
#include "scenes/menu/MenuPages.h"
#include "ui/ScaleUI.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;

struct Offer {
    const char* object;
    const char* name;  // what the button passes to the dispatcher
    const char* title;
    const char* line;
    const char* action;
    unsigned color;
};
// The gift, the coin pack and the promo code need a shop or an account this desktop game does not
// have; a button that could only shrink and click is not shown.
constexpr Offer kOffers[] = {
    {"WatchVideoCard", ButtonNames::watchVideo200, "+2500", "WATCH A VIDEO", "WATCH", 0x2DC653},
};
constexpr int kOfferCount = int(sizeof kOffers / sizeof kOffers[0]);
}  // namespace

// The store: the balance and the rewarded video that pays 2500 coins.
void buildStorePage(MenuBuild& b) {
    auto* page = pageObject(b, "StorePage");
    auto* store = page->add<StorePage>();
    b.pages.add({.name = MenuPageNames::store,
                 .object = page,
                 .opened = &PageHandler::HideUpgradeEnvironment,
                 .close = &PageHandler::OpenAnnounced,
                 .openButtons = {ButtonNames::store},
                 .closeButtons = {ButtonNames::storeClose}});
    auto* title = art::element(*page, "Title", {0, -80}, {900, 80}, {0.5f, 1.0f});
    art::label(*title, "STORE", 60, Color(1, 1, 1, 1), TextAlign::MiddleCenter);
    store->coinsText = art::coinCounter(*page, {-150, -56}, {1.0f, 1.0f});

    auto* row = art::element(*page, "Offers", {0, 0}, {1160, 340});
    auto* popIn = row->add<ScaleUI>();
    popIn->delay = 0;
    // The video offer needs videos; without them the store shows no offer card.
    const bool video = ads::videosOffered();
    for (int i = 0; i < kOfferCount; ++i) {
        const Offer& o = kOffers[i];
        auto* card = art::element(*row, o.object, {290.0f * (float(i) - 0.5f * float(kOfferCount - 1)), 0}, {260, 320});
        if (i == 0 && !video) card->setActive(false);
        art::panel(*card, art::cardColor());
        auto* badge = art::element(*card, "Badge", {0, 80}, {120, 120});
        art::image(*badge, art::roundButtonSprite(i == 0 ? art::Glyph::Play : art::Glyph::Star, art::hex(o.color)),
                   Color(1, 1, 1, 1))
            ->raycastTarget = false;
        auto* head = art::element(*card, "Title", {0, -10}, {240, 50});
        art::label(*head, o.title, 40, art::hex(0xFFD166), TextAlign::MiddleCenter)->raycastTarget = false;
        auto* line = art::element(*card, "Line", {0, -52}, {240, 30});
        art::label(*line, o.line, 19, Color(1, 1, 1, 0.9f), TextAlign::MiddleCenter)->raycastTarget = false;
        auto* go = art::panelButton(*card, "Button", o.action, {0, -112}, {200, 60}, art::hex(o.color));
        namedButton(b, go, o.name);
        if (i > 0 || video) popIn->buttons.push_back(card);
    }

    // The leader board and the awards. Sharing needs an account: not shown.
    auto* extras = art::element(*page, "Extras", {0, -222}, {860, 70});
    const char* extra[2][2] = {{ButtonNames::leaderBoard, "LEADERS"}, {ButtonNames::achievement, "AWARDS"}};
    for (int i = 0; i < 2; ++i)
        namedButton(b,
                    art::panelButton(*extras, std::string(extra[i][0]) + "Button", extra[i][1],
                                     {-105.0f + 210.0f * float(i), 0}, {190, 56}, art::hex(0x495057)),
                    extra[i][0]);

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, ButtonNames::storeClose);
}

}  // namespace scenes::menu
