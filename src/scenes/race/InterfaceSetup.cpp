#include <vector>

#include "ads/AdAvailability.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "audio/GameSounds.h"
#include "game/art/AwardBadgeArt.h"
#include "game/art/RaceHud.h"
#include "game/art/ResultPages.h"
#include "game/art/Painter.h"
#include "game/art/PausePanel.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "menu/ButtonNames.h"
#include "menu/PadFocus.h"
#include "menu/UIInputHandler.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/WinCelebration.h"
#include "ui/ConfettiBurst.h"
#include "race/LevelFailPage.h"
#include "race/RaceAwards.h"
#include "race/RaceManager.h"
#include "race/RacePause.h"
#include "race/RestartKey.h"
#include "race/RankManager.h"
#include "race/RouteMap.h"
#include "race/SlotsHolder.h"
#include "race/StuntRing.h"
#include "scenes/AwardIcons.h"
#include "scenes/LoadingScreen.h"
#include "scenes/race/RaceBuild.h"
#include "ui/ButtonAnimation.h"

namespace scenes::race {

namespace {

// A pad's focus over the buttons of a page that the race shows (help, result, fail, pause).
PadFocus& padFocus(eng::SceneObject& page) {
    auto* focus = page.add<PadFocus>();
    focus->frame = art::buildFocusFrame(page);
    return *focus;
}

// The result page, the fail page and the loading overlay, over the race interface.
void buildResultInterface(eng::SceneObject& canvas, GameManager& gm) {
    art::ResultPageParts parts = art::buildResultPage(canvas);
    auto* page = parts.page->add<LevelCompletePage>();
    page->totalCoinsText = parts.totalCoins;
    page->levelRewardTxt = parts.reward;
    page->completeHelpTxt = parts.message;
    for (auto* t : parts.names) page->rankNames.push_back(t);
    for (auto* t : parts.times) page->timeDetails.push_back(t);
    page->continueBtnTxt = parts.continueLabel;
    page->doubleCoinsButton = &parts.doubleCoins->object();
    parts.home->addOnClick(eng::ClickBinding::call(*page, "HomeBtnClicked"));
    parts.next->addOnClick(eng::ClickBinding::call(*page, "ContinueBtnClick"));
    parts.doubleCoins->addOnClick(eng::ClickBinding::call(*page, "DoubleScore"));
    parts.freeCoins->addOnClick(eng::ClickBinding::call(*page, "WatchVideoButtonClick"));
    // Both pay through a rewarded video: a run without videos offers neither.
    if (!ads::videosOffered()) {
        parts.doubleCoins->object().setActive(false);
        parts.freeCoins->object().setActive(false);
    }
    gm.raceCompletePage = parts.page;
    auto* show = parts.page->add<WinCelebration>();
    show->stars = parts.stars;
    auto* burst = parts.confetti->add<ConfettiBurst>();
    burst->sprite = art::confettiSprite();
    for (unsigned c : {0xE63946u, 0xFFB703u, 0x52B788u, 0x3A86FFu, 0x8338ECu, 0xF77F00u})
        burst->colors.push_back(art::hex(c));
    show->confetti = burst;

    art::FailPageParts fail = art::buildFailPage(canvas);
    auto* failPage = fail.page->add<LevelFailPage>();
    failPage->totalCoinsText = fail.totalCoins;
    // The fail page's way out is the result page's: the loading overlay, then the menu.
    fail.home->addOnClick(eng::ClickBinding::call(*page, "HomeBtnClicked"));
    padFocus(*parts.page).preferred = parts.next;
    padFocus(*fail.page);

    gm.loading = scenes::buildLoadingScreen(canvas);
}

// The restart control sits at the right end of the route bar, so it leaves the view with the bar.
void buildRestartButton(eng::SceneObject& topBar, GameManager& gm) {
    // Being a child of the bar, the button moves and hides with it, and its position of 318 is
    // measured from the bar's own origin.
    auto* o = topBar.world()->create("RestartButton", &topBar);
    auto* rect = o->add<eng::UIRect>();
    rect->size = {52, 52};
    o->setLocalPosition({318, 0, 0});
    auto* img = o->add<eng::Image>();
    img->sprite = art::roundButtonSprite(art::Glyph::Reset, eng::Color(0.23f, 0.53f, 1.0f, 1.0f));
    o->add<eng::Button>()->addOnClick(eng::ClickBinding::call(gm, "Reset"));
}

// "Home" under the restart control: through the button dispatcher, as the menu's named buttons.
void buildHomeButton(eng::SceneObject& topBar) {
    auto& w = *topBar.world();
    auto* input = w.create("UIInputHandler")->add<UIInputHandler>();
    auto* home = art::panelButton(topBar, "HomeButton", "HOME", {318, -58}, {84, 40}, art::hex(0x6C757D));
    home->addOnClick(eng::ClickBinding::call(*input, "StringName", std::string(ButtonNames::home)));
}

// The pause panel, over everything else of the race interface; its holder on the canvas keeps
// listening for the pause keys while the panel is hidden.
void buildPausePanel(eng::SceneObject& canvas) {
    art::PausePanelParts parts = art::buildPausePanel(canvas);
    auto* pause = canvas.add<RacePause>();
    canvas.add<RestartKey>();
    pause->panel = parts.panel;
    pause->card = parts.card;
    pause->restartButton = &parts.restart->object();
    pause->homeButton = &parts.home->object();
    parts.resume->addOnClick(eng::ClickBinding::call(*pause, "Resume"));
    parts.restart->addOnClick(eng::ClickBinding::call(*pause, "Restart"));
    parts.home->addOnClick(eng::ClickBinding::call(*pause, "Home"));
    // The menu's press feedback, which runs on the real clock while the race stands still.
    for (eng::Button* b : {parts.resume, parts.restart, parts.home}) b->object().add<ButtonAnimation>();
    padFocus(*parts.panel);
}

// The awards' watcher and the badge that tells of one earned: under the rank board while riding,
// at the top right, beside the result page's title, once that page is up.
void buildAwardBadge(eng::SceneObject& canvas, RaceBuild& b) {
    art::AwardBadgeParts parts = art::buildAwardBadge(canvas);
    auto* badge = canvas.add<AwardBadge>();
    badge->panel = parts.panel;
    badge->icon = parts.icon;
    badge->name = parts.name;
    badge->icons = scenes::awardIcons();
    badge->page = b.gm.raceCompletePage;
    badge->inPlay = {-210, -250};
    badge->overPage = {-210, -64};
    badge->cue = game::RaceCue::Award;
    auto* awards = canvas.add<RaceAwards>();
    awards->badge = badge;
    awards->sizes = {.levels = int(b.levels.size()), .bikes = int(b.catalog.bikes.size())};
}

}  // namespace

void buildRaceInterface(RaceBuild& b) {
    auto& w = b.world;
    auto* gm = &b.gm;
    auto* rm = &b.rm;
    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>()->expand = true;
    rm->aiIcons = b.icons;
    art::RaceHudParts hud = art::buildRaceHud(*canvas, rm->aiIcons);
    for (auto* t : hud.rankTexts) {
        t->text.clear();  // the grid writes the rows
        b.rank.txtRanks.push_back(t);
    }
    auto* slots = hud.slotsParent->add<SlotsHolder>();
    for (size_t j = 0; j < hud.slots.size(); ++j) {
        slots->slotsHolder.push_back(hud.slots[j]->get<eng::Image>());
        hud.slots[j]->setActive(j < 2);  // two rows show; the grid shows more by the race mode
    }
    rm->slotsParent = hud.slotsParent;
    auto* map = hud.routeBar->add<RouteMap>();
    map->Bar_Player_Car = hud.playerMarker;
    map->Bar_Start = hud.barStart;
    map->Bar_Finish = hud.barFinish;
    for (auto* m : hud.aiMarkers) map->Bar_AI_car_1.push_back(m);
    for (size_t k = 1; k < hud.distanceTexts.size(); ++k) rm->distanceTxt.push_back(hud.distanceTexts[k]);
    for (auto& bike : gm->playerBikes)
        if (auto* d = bike->get<BikeManDetails>()) d->distanceTxt = hud.distanceTexts[0];
    gm->stuntBtn = hud.stuntButton;
    gm->raceCountDownTxt = hud.countdownText;
    gm->raceCountDownPopup = hud.countdownPopup;
    gm->topBarUI = hud.topBar;
    gm->resettingImg = hud.resettingImg;
    gm->helpImg = hud.helpImg;
    buildResultInterface(*canvas, *gm);
    buildAwardBadge(*canvas, b);
    hud.stuntButton->addOnClick(eng::ClickBinding::call(*gm, "PerformStunts"));
    auto* ring = hud.stuntButton->object().add<StuntRing>();
    ring->ring = hud.stuntRing;
    ring->fill = hud.stuntRingFill;
    hud.helpContinue->addOnClick(eng::ClickBinding::call(*gm, "HelpContinueClick"));
    buildRestartButton(*hud.topBar, *gm);
    buildHomeButton(*hud.topBar);
    padFocus(*hud.helpImg);
    buildPausePanel(*canvas);
}

}  // namespace scenes::race
