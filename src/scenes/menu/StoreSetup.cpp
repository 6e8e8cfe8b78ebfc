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
constexpr Offer kOffers[4] = {
    {"WatchVideoCard", "WatchVideo200", "+2500", "WATCH A VIDEO", "WATCH", 0x2DC653},
    {"FreeGiftCard", "FreeGift", "GIFT", "A DAILY SURPRISE", "OPEN", 0xE63946},
    {"CoinPackCard", "AddMoney", "+10000", "COIN PACK", "BUY", 0xF4B400},
    {"PromoCodeCard", "PromoCode", "CODE", "HAVE A PROMO CODE?", "ENTER", 0x8338EC},
};
}  // namespace

// The store: the balance, the rewarded video that pays 2500 coins, and offers that only answer the press.
void buildStorePage(MenuBuild& b) {
    auto* page = pageObject(b, "StorePage");
    auto* store = page->add<StorePage>();
    b.pages.add({.name = MenuPageNames::store,
                 .object = page,
                 .opened = &PageHandler::HideUpgradeEnvironment,
                 .close = &PageHandler::OpenAnnounced,
                 .openButtons = {"Store"},
                 .closeButtons = {"StoreClose"}});
    auto* title = art::element(*page, "Title", {0, -80}, {900, 80}, {0.5f, 1.0f});
    art::label(*title, "STORE", 60, Color(1, 1, 1, 1), TextAlign::MiddleCenter);
    store->coinsText = art::coinCounter(*page, {-150, -56}, {1.0f, 1.0f});

    auto* row = art::element(*page, "Offers", {0, 0}, {1160, 340});
    auto* popIn = row->add<ScaleUI>();
    popIn->delay = 0;
    // The video offer needs videos; the others close up in the middle without it.
    const bool video = ads::videosOffered();
    const int first = video ? 0 : 1;
    for (int i = 0; i < 4; ++i) {
        const Offer& o = kOffers[i];
        const float slot = float(std::max(i, first) - first) - float(3 - first) / 2.0f;
        auto* card = art::element(*row, o.object, {290.0f * slot, 0}, {260, 320});
        if (i < first) card->setActive(false);
        art::panel(*card, Color(0.07f, 0.08f, 0.11f, 0.86f));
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
        if (i >= first) popIn->buttons.push_back(card);
    }

    // Sharing and the leader board: no service behind them on this platform, the press is all they do.
    auto* extras = art::element(*page, "Extras", {0, -222}, {860, 70});
    const char* extra[4][2] = {
        {"Share", "SHARE"}, {"GShare", "G SHARE"}, {"LeaderBoard", "LEADERS"}, {"Achievement", "AWARDS"}};
    for (int i = 0; i < 4; ++i)
        namedButton(b,
                    art::panelButton(*extras, std::string(extra[i][0]) + "Button", extra[i][1],
                                     {-315.0f + 210.0f * float(i), 0}, {190, 56}, art::hex(0x495057)),
                    extra[i][0]);

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, "StoreClose");
}

}  // namespace scenes::menu
