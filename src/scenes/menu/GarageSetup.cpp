/*
 * Builds the garage page, where the player looks through the bikes and selects, buys or unlocks
 * one. The bike catalogue is loaded first; its figures become the page's texts, and its size,
 * capped by the number of drawn bikes, decides how many models stand in the workshop. The
 * UpgradePage component is the shared state: the build functions create objects and store pointers
 * to them in it. Arrows and BUY reach GarageButtons by name through the page handler, while SELECT
 * and UNLOCK call UpgradePage directly. The top bar has to be built before the action buttons,
 * which look up a child of the page.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "audio/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Bikes.h"
#include "game/art/LevelCards.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "game/art/Workshop.h"
#include "ads/AdManagerCall.h"
#include "menu/ButtonNames.h"
#include "menu/GarageButtons.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/UpgradeHandHelp.h"
#include "menu/UpgradePage.h"
#include "race/BikeData.h"
#include "scenes/LoadingScreen.h"
#include "scenes/menu/MenuPages.h"
#include "scenes/menu/PageTopBar.h"
#include "ui/RefusalShake.h"

namespace scenes::menu {

using eng::Color;
using eng::TextAlign;

namespace {

// The garage's own button names: bound and registered here only.
constexpr const char* kNextCar = "NextCar";
// These names are used twice and must agree: buildActions gives them to the buttons, and the table
// in buildGaragePage maps them to GarageButtons operations.
constexpr const char* kPreviousCar = "PreviousCar";
constexpr const char* kCarBuy = "CarBuy";

// Where the bike on show stands in the workshop, and how large it is drawn.
constexpr float kStandX = 2.0f, kBikeScale = 2.4f;
const Color kWhite(1, 1, 1, 1), kDim(0.78f, 0.82f, 0.9f, 1);

// Formats with one decimal, so 3.14159 gives "3.1". A value too long for the buffer is cut short
// by snprintf rather than written past its end.
std::string fixed1(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    return buf;
}

// The texts of the details panel come from the same data the race builds the bikes from.
void fillDetails(UpgradePage& page, const BikeCatalog& catalog) {
    // These four lists are rebuilt from nothing, so their index is the catalogue index. Names and
    // power are instead overwritten in place, over entries the page already holds.
    page.vehicleCostArray.clear();
    page.vehicleSpeed.clear();
    page.vehicleGrip.clear();
    page.vehicleWeight.clear();
    for (size_t i = 0; i < catalog.bikes.size(); ++i) {
        const BikeData& b = catalog.bikes[i];
        page.vehicleCostArray.push_back(b.price);
        // Rounded to the nearest whole number rather than cut: 1249.6 shows as "1250 N".
        page.vehicleSpeed.push_back(std::to_string(int(std::lround(b.boostSpeed))) + " N");
        page.vehicleGrip.push_back(fixed1(b.suspensionHz) + " HZ");
        // The weight shown is the whole bike, chassis and both wheels: 100 and two wheels of 12.5
        // give "125 KG".
        page.vehicleWeight.push_back(std::to_string(int(std::lround(b.chassisMass + 2 * b.wheelMass))) + " KG");
        // The list is not grown here: a bike beyond its end gets no name from the catalogue.
        if (i < page.vehicleName.size()) page.vehicleName[i] = b.name;
        // A power of zero or less means the catalogue gives none, and the page's existing text
        // stays.
        if (b.power > 0 && i < page.vehiclePower.size()) page.vehiclePower[i] = std::to_string(b.power) + " HP";
    }
}

// Splits a 340 wide row into two halves of 170, centred at -85 and 85. Returns the right half's
// text, still empty, for the page to fill.
eng::Text* detailRow(eng::SceneObject& panel, const std::string& name, const std::string& caption, float y) {
    auto* row = art::element(panel, name, {0, y}, {340, 40});
    art::label(*art::element(*row, "Caption", {-85, 0}, {170, 40}), caption, 20, kDim, TextAlign::MiddleLeft);
    return art::label(*art::element(*row, "Value", {85, 0}, {170, 40}), "", 24, kWhite, TextAlign::MiddleRight);
}

// Returns the coloured fill, not the row. It starts as wide as its track, so it reads as full
// until the page changes it.
eng::Image* bar(eng::SceneObject& panel, const std::string& name, const std::string& caption, float y, Color c) {
    auto* row = art::element(panel, name, {0, y}, {340, 50});
    art::label(*art::element(*row, "Caption", {0, 12}, {340, 24}), caption, 17, kDim, TextAlign::MiddleLeft);
    auto* track = art::element(*row, "Track", {0, -12}, {340, 16});
    art::image(*track, nullptr, Color(0, 0, 0, 0.45f));
    auto* fill = art::element(*track, "Fill", {0, 0}, {340, 16});
    return art::image(*fill, nullptr, c);
}

// Returns the object rather than its Button, because the garage shows and hides the whole arrow;
// callers fetch the Button when they bind the click.
eng::SceneObject* roundButton(eng::SceneObject& page, const std::string& name, art::Glyph g, glm::vec2 pos, Color c) {
    auto* o = art::element(page, name, pos, {96, 96});
    art::image(*o, art::roundButtonSprite(g, c), kWhite);
    o->add<eng::Button>();
    return o;
}

void buildWorkshopBikes(MenuBuild& b, UpgradePage& page, int count) {
    art::buildWorkshop(b.garageBackdrop, kStandX);
    // The bikes hang under the garage backdrop, not under the page, since they are models in the
    // world and not parts of the interface.
    auto* bikes = eng::engine().world().create("Bikes", &b.garageBackdrop);
    page.bikesParent = bikes;
    for (int i = 0; i < count; ++i) {
        const art::BikeGeometry g = art::bikeGeometry(i);
        // Height of the model's origin above the ground when the front wheel touches it. With a
        // radius of 0.35 and the axle at -0.25 the lift is 0.6; drawn at scale 2.4 the origin goes
        // 1.44 above the floor, and the tyre's lowest point lands exactly on it.
        const float lift = g.wheelRadius - g.frontAxle.y;
        auto* bike = eng::engine().world().create("Bike" + std::to_string(i), bikes);
        art::buildBike(*bike, i);
        bike->setLocalPosition({kStandX, art::kWorkshopFloorY + lift * kBikeScale, 0});
        bike->setLocalScale({kBikeScale, kBikeScale, kBikeScale});
        // Only the first bike starts visible, which agrees with the previous arrow starting hidden
        // in buildActions.
        bike->setActive(i == 0);
        page.myCars.push_back(bike);
    }
}

void buildDetails(eng::SceneObject& page, UpgradePage& garage) {
    auto* panel = art::element(page, "Details", {230, -10}, {400, 500}, {0, 0.5f});
    art::panel(*panel, art::cardColor());
    garage.vehicleNameTxt =
        art::label(*art::element(*panel, "VehicleName", {0, 205}, {360, 50}), "", 30, kWhite, TextAlign::MiddleCenter);
    garage.truckPowerTxt = detailRow(*panel, "Power", "POWER", 140);
    // The field names differ from the captions: truckTorqueTxt holds the BOOSTER value, and
    // truckChassisTxt below holds SUSPENSION.
    garage.truckTorqueTxt = detailRow(*panel, "Booster", "BOOSTER", 95);
    garage.truckWeightTxt = detailRow(*panel, "Weight", "WEIGHT", 50);
    garage.truckChassisTxt = detailRow(*panel, "Suspension", "SUSPENSION", 5);
    garage.bikePerformance = bar(*panel, "Performance", "PERFORMANCE", -60, art::hex(0x2DC653));
    garage.bikeSpeed = bar(*panel, "Speed", "SPEED", -125, art::hex(0xF4B400));
    garage.bikeAcceleration = bar(*panel, "Acceleration", "ACCELERATION", -190, art::hex(0xFF6B35));
}

void buildActions(MenuBuild& b, eng::SceneObject& page, UpgradePage& garage) {
    // SELECT, BUY and UNLOCK share one place in the bottom right corner, so only one should be
    // active at a time. SELECT starts active, and the other two are switched off once built.
    auto* select = anchored(
        art::panelButton(page, "SelectBtn", "SELECT", {-200, 80}, {300, 96}, art::hex(0x2DC653), nullptr), {1, 0});
    select->addOnClick(eng::ClickBinding::call(garage, "SelectClick"));
    garage.selectBtn = &select->object();

    eng::Text* caption = nullptr;
    auto* buy =
        anchored(art::panelButton(page, "CarBuy", "BUY", {-200, 80}, {300, 96}, art::hex(0xFF8C00), &caption), {1, 0});
    namedButton(b, buy, kCarBuy);
    // The caption moves left to make room for the coin and the price on the same button.
    caption->owner()->setLocalPosition({-85, 0, 0});
    art::coinIcon(buy->object(), {5, 0}, 36);
    garage.priceText = art::label(*art::element(buy->object(), "PriceText", {70, 0}, {130, 60}), "0", 32, kWhite,
                                  TextAlign::MiddleRight);
    garage.buyBtn = &buy->object();
    auto* refusal = buy->object().add<RefusalShake>();
    refusal->shaken = garage.priceText->owner();
    refusal->flushed = garage.priceText;
    // Looked up once, here, so a child named Store must already be on the page when this function
    // runs.
    refusal->pointTo = page.childNamed("Store");
    refusal->cue = game::MenuCue::Denied;
    buy->object().setActive(false);

    eng::Text* videoCaption = nullptr;
    auto* video = anchored(
        art::panelButton(page, "ShareBtn", "UNLOCK", {-200, 80}, {300, 96}, art::hex(0x8E44AD), &videoCaption), {1, 0});
    // The operation is found by its text, so this spelling must stay the same as the one
    // UpgradePage answers to.
    video->addOnClick(eng::ClickBinding::call(garage, "Wathctounlockclick"));
    videoCaption->owner()->setLocalPosition({35, 0, 0});
    videoCaption->fontSize = 34;
    auto* play = art::element(video->object(), "PlayIcon", {-95, 0}, {64, 64});
    art::image(*play, art::roundButtonSprite(art::Glyph::Play, art::hex(0xD62828)), kWhite)->raycastTarget = false;
    garage.ShareBtn = &video->object();
    video->object().setActive(false);

    auto* prev = roundButton(page, "PreviousCar", art::Glyph::ArrowLeft, {-150, -20}, art::hex(0x3A86FF));
    namedButton(b, prev->get<eng::Button>(), kPreviousCar);
    garage.previousBtn = prev;
    prev->setActive(false);  // the list opens on its first bike
    auto* next = roundButton(page, "NextCar", art::Glyph::ArrowRight, {420, -20}, art::hex(0x3A86FF));
    namedButton(b, next->get<eng::Button>(), kNextCar);
    garage.nextBtn = next;
}

// The loading overlay every scene shows, with the garage's progress bar below its words.
void buildLoading(eng::SceneObject& page, UpgradePage& garage) {
    // The overlay belongs to the page, and the bar is added as its child, so both show and hide
    // together.
    eng::SceneObject* loading = buildLoadingScreen(page, "Loading", 0.6f);
    auto* track = art::element(*loading, "Track", {0, -110}, {500, 22});
    art::image(*track, nullptr, Color(1, 1, 1, 0.25f));
    garage.loadingBar = art::image(*art::element(*track, "Bar", {0, 0}, {500, 22}), nullptr, art::hex(0x2DC653));
    garage.loading = loading;
}

void buildHandHint(eng::SceneObject& page) {
    // Placed at the same x as the next arrow and 110 units below its centre, so the hand belongs
    // to that button.
    auto* hint = art::element(page, "HandHelp", {420, -130}, {300, 200});
    auto* hand = art::element(*hint, "Hand", {0, 10}, {96, 120});
    art::image(*hand, art::handSprite(), kWhite)->raycastTarget = false;
    art::label(*art::element(*hint, "Label", {0, -66}, {320, 40}), "TAP FOR MORE BIKES", 22, kWhite,
               TextAlign::MiddleCenter);
    page.add<UpgradeHandHelp>()->handHelpObj = hint;
}

}  // namespace

void buildGaragePage(MenuBuild& b) {
    auto& engine = eng::engine();
    BikeCatalog catalog;
    std::string error;
    // Loaded before anything is created, so a failure aborts the scene with no half-built garage
    // page registered.
    if (!loadBikeCatalog(engine.resources().assetsDir(), catalog, error)) {
        engine.abortScene(error);
        return;
    }
    auto* page = pageObject(b, "UpgradePage");
    auto* garage = page->add<UpgradePage>();
    b.pages.add(
        {.name = MenuPageNames::upgrade,
         .object = page,
         .announcedAs = PageHandler::pageTypeEnum::upgrade,
         .opened =
             [](PageHandler& h) {
                 // Counterpart of the HideUpgradeEnvironment that other pages run when they open:
                 // the workshop has to come back each time the garage does.
                 h.ShowUpgradeEnvironment();
                 AdManagerCall::Call("HideBanner");
             },
         .openButtons = {ButtonNames::play, ButtonNames::backBtn},
         .buttons = {
             {kNextCar, GarageButtons::Next}, {kPreviousCar, GarageButtons::Previous}, {kCarBuy, GarageButtons::Buy}}});
    // Without a tagged camera mainCam keeps its initial value and the build goes on.
    if (auto* cam = engine.world().findWithTag("MainCamera")) garage->mainCam = cam->get<eng::Camera>();
    fillDetails(*garage, catalog);
    // The smaller count wins, so an index in myCars has both catalogue data and a drawn model: 8
    // entries and 6 drawings give 6 bikes.
    buildWorkshopBikes(b, *garage, std::min(int(catalog.bikes.size()), art::kBikeCount));
    garage->totalCoinsText = buildPageTopBar(b, *page, "GARAGE", ButtonNames::back, "TotalCoinsText");
    buildDetails(*page, *garage);
    buildActions(b, *page, *garage);
    buildLoading(*page, *garage);
    buildHandHint(*page);
}

}  // namespace scenes::menu
