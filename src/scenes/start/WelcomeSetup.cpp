/*
 * Builds the two welcome popups, both hidden, and stores them in the ad manager's fields. A shared
 * helper lays out the dimmed screen, card and texts, then hands back the card so that the caller
 * can add the buttons that differ. Those buttons are bound to manager methods by name, so the
 * manager must exist before this runs.
 */
#include <string>

#include "ads/AdAvailability.h"
#include "ads/AdManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "scenes/start/StartParts.h"

namespace scenes::start {

namespace {
using art::hex;

// A dimmed full-screen popup with a card: title, message and the bonus with its coin.
eng::SceneObject* popup(eng::SceneObject& canvas, const char* name, const char* title, const char* message, int coins,
                        eng::SceneObject** cardOut) {
    auto* o = art::element(canvas, name, {0, 0}, {0, 0});
    o->get<eng::UIRect>()->fillParent = true;
    art::image(*o, nullptr, eng::Color(0, 0, 0, 0.55f));
    auto* card = art::element(*o, "Card", {0, 0}, {760, 480});
    art::panel(*card, hex(0xF8F9FA));
    // Anchored and pivoted at the card's top middle: with a 480 high card the band runs from 222
    // down to 138 above the centre.
    auto* band = art::element(*card, "TitleBand", {0, -18}, {700, 84}, {0.5f, 1}, {0.5f, 1});
    art::panel(*band, hex(0xF77F00));
    art::label(*art::element(*band, "Title", {0, 0}, {680, 84}), title, 46, eng::Color(1, 1, 1, 1),
               eng::TextAlign::MiddleCenter);
    art::label(*art::element(*card, "Message", {0, 80}, {680, 70}), message, 26, hex(0x495057),
               eng::TextAlign::MiddleCenter, false)
        ->shadowColor = eng::Color::clear();
    auto* coin = art::element(*card, "Coin", {-120, 0}, {72, 72});
    // The coin is decoration, so it is kept from catching pointer hits.
    art::image(*coin, art::roundButtonSprite(art::Glyph::Star, hex(0xF4B400)), eng::Color(1, 1, 1, 1))->raycastTarget =
        false;
    art::label(*art::element(*card, "Amount", {60, 0}, {220, 72}), std::to_string(coins), 56, hex(0xF4B400),
               eng::TextAlign::MiddleLeft);
    o->setActive(false);
    *cardOut = card;
    return o;
}
}  // namespace

void buildWelcome(StartBuild& b) {
    eng::SceneObject* card = nullptr;
    b.ads.Welcomepopup = popup(b.canvas, "WelcomePopup", "WELCOME, RIDER!",
                               "A starter gift for your first bikes and races", AdManager::kWelcomeCoins, &card);
    art::panelButton(*card, "WelcomeClaim", "CLAIM", {0, -150}, {320, 90}, hex(0x2B9348))
        ->addOnClick(eng::ClickBinding::call(b.ads, "welcomeclaim"));

    // This call overwrites `card`, so the first popup's button has to be added before it.
    b.ads.Welcomebackpoup =
        popup(b.canvas, "WelcomeBackPopup", "WELCOME BACK!", "Your launch bonus is ready. A video makes it bigger!",
              AdManager::kWelcomeBackCoins, &card);
    // Without videos the claim stands alone in the middle.
    const bool video = ads::videosOffered();
    // With both buttons shown, each 300 wide, they span -320 to -20 and 20 to 320, which leaves a
    // gap of 40 in the middle.
    art::panelButton(*card, "WelcomeBackClaim", "CLAIM", {video ? -170.0f : 0.0f, -150}, {300, 90}, hex(0x2B9348))
        ->addOnClick(eng::ClickBinding::call(b.ads, "welcomebackclaim"));
    auto* videoButton =
        art::panelButton(*card, "WelcomeBackVideo", "VIDEO: " + std::to_string(AdManager::kWelcomeBackVideoCoins),
                         {170, -150}, {300, 90}, hex(0x3A86FF));
    videoButton->addOnClick(eng::ClickBinding::call(b.ads, "welcomebackvideo"));
    // The video button is created either way and just switched off when no videos are offered. The
    // choice is made once, during the build, together with the claim button's place.
    videoButton->object().setActive(video);
}

}  // namespace scenes::start
