/*
 * Builds the whole race scene in code and wires it to the race controllers. Level and bike data
 * are loaded and checked first; then come the controllers, scenery, levels, bikes, camera and
 * interface, each handed to GameManager, RaceManager or a page as it is made. Levels, themes and
 * player bikes start inactive, and most of their painted art waits for the first activation, so
 * the load does not paint what the race never shows. The start options are read last into the
 * set-up values.
 */
#include "scenes/GameScene.h"

#include <string>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "bike/IngameButtonEffect.h"
#include "bike/JoyStickTest.h"
#include "bike/SmoothFollow.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/TerrainCollider2D.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/render/ScrollingTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/art/Effects.h"
#include "game/art/Icons.h"
#include "game/art/Painter.h"
#include "game/art/RaceHud.h"
#include "game/art/ResultPages.h"
#include "game/art/Themes.h"
#include "game/art/TrackProps.h"
#include "game/art/UiSprites.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelCompleteTrigger.h"
#include "race/LevelData.h"
#include "race/LevelFailPage.h"
#include "race/Level_Details.h"
#include "race/RaceManager.h"
#include "race/MaterialOffset.h"
#include "race/RankManager.h"
#include "race/RouteMap.h"
#include "race/SlotsHolder.h"
#include "scenes/BikeRig.h"
#include "scenes/BuildOnFirstActivation.h"
#include "scenes/LoadingScreen.h"
#include "scenes/RaceAnimations.h"
#include "scenes/RaceStartOptions.h"

namespace scenes {

// One object lives for the whole run and is returned by reference, so a change made before a scene
// load is seen by that load.
RaceStartOptions& raceStartOptions() {
    static RaceStartOptions o;
    return o;
}

namespace {

constexpr float kGateX = 1.35f;      // the drop gate stands just ahead of the front wheels
constexpr float kTerrainDepth = 30;  // how far the ground reaches below the lowest surface point

// A yellow chevron on dark ground, one repeat of the finish ribbon.
eng::SpriteRef chevronSprite() {
    // The lambda runs at the first call and its sprite is kept, so levels that show a ribbon share
    // one painted tile.
    static eng::SpriteRef sprite = [] {
        art::Painter p(32, 32, "finish_chevron");
        p.fill(art::Painter::roundRect({0, 0}, {32, 32}, 0), art::hex(0x212529));
        p.fill(art::Painter::polygon({{6, 4}, {16, 4}, {28, 16}, {16, 28}, {6, 28}, {18, 16}}), art::hex(0xFFD60A));
        return p.sprite(32.0f);
    }();
    return sprite;
}

// Creates one inactive level from its record. Collider, trigger and markers exist at once because
// other objects refer to them, while the ground art, arch and bursts are left to
// BuildOnFirstActivation.
eng::SceneObject* buildLevel(eng::World& w, eng::SceneObject& parent, const LevelData& data) {
    auto* level = w.create("Level" + std::to_string(data.number), &parent);
    // The collider and the painted ground both take their points from this one profile, so what is
    // seen and what is ridden on agree.
    const TerrainProfile profile = buildProfile(data);
    auto* ground = w.create("Ground", level);
    auto* terrain = ground->add<eng::TerrainCollider2D>();
    terrain->profile = profile.points;
    terrain->depth = kTerrainDepth;
    terrain->friction = 0.9f;
    // Theme and profile are captured by value because the build runs after this function and its
    // locals are gone.
    ground->add<BuildOnFirstActivation>()->build = [theme = data.theme, profile](eng::SceneObject& o) {
        // The last argument is the bottom edge of the painted ground: a lowest point of -2 gives
        // -32.
        art::buildTerrain(o, art::ThemeKind(theme), profile.points, profile.lowestY - kTerrainDepth);
    };

    const float finishY = profile.heightAt(profile.finishX);
    auto* finish = w.create("FinishPoint", level);
    finish->setPosition({profile.finishX, finishY, 0});
    // The finish volume: every racer passes through it, on the ground or in the air.
    auto* line = w.create("FinishLine", level);
    // Centred 10 above the surface and 30 tall, the box reaches from 5 below the ground to 25
    // above it, which catches racers in mid-jump.
    line->setPosition({profile.finishX, finishY + 10, 0});
    auto* box = line->add<eng::BoxCollider2D>();
    box->size = {1.0f, 30.0f};
    box->isTrigger = true;
    auto* trigger = line->add<LevelCompleteTrigger>();
    // The finish view: a wide shot of the arch from a little before it.
    auto* view = w.create("FinishCamPos", level);
    view->setPosition({profile.finishX - 4.0f, finishY + 4.0f, -16.0f});
    trigger->finishCamPos = view;
    // What the route map measures to, found by name on the level being raced.
    auto* mapFinish = w.create("FinishCollider", level);
    mapFinish->setPosition({profile.finishX, finishY, 0});
    // The trigger travels as a handle, checked again when the build runs, so the deferred code
    // does not rely on a raw pointer still being good.
    level->add<BuildOnFirstActivation>()->build = [at = glm::vec2(profile.finishX, finishY),
                                                   finishTrigger = eng::Handle<LevelCompleteTrigger>(trigger)](
                                                      eng::SceneObject& o) {
        art::buildFinishArch(o, at);
        // One burst goes to each side of the arch, 3.5 from its centre. They start hidden and are
        // handed to the trigger through particleEffs.
        for (float dx : {-3.5f, 3.5f}) {
            auto* burst = art::buildCelebration(o, {at.x + dx, at.y + 0.5f});
            burst->setActive(false);
            if (auto* t = finishTrigger.get()) t->particleEffs.push_back(burst);
        }
        // A ribbon under the arch's banner that runs toward the finish.
        auto* ribbon = eng::engine().world().create("FinishRibbon", &o);
        ribbon->setPosition({at.x, at.y + 5.2f, 13.4f});
        auto* strip = ribbon->add<eng::ScrollingTexture>();
        strip->sprite = chevronSprite();
        // The origin is minus half the size on both axes, which centres the 7.6 by 0.6 strip on
        // the ribbon object.
        strip->origin = {-3.8f, -0.3f};
        strip->size = {7.6f, 0.6f};
        strip->tileSize = {0.6f, 0.6f};
        ribbon->add<MaterialOffset>()->scrollSpeed = -0.5f;
    };

    auto* details = level->add<Level_Details>();
    details->finishPoint = finish;
    // The same theme number is cast to art::ThemeKind above and to Level_Details::Theme here, so
    // the two enumerations must keep matching values.
    details->theme = Level_Details::Theme(data.theme);
    level->setActive(false);
    return level;
}

// The result page, the fail page and the loading overlay, over the race interface.
void buildResultInterface(eng::SceneObject& canvas, GameManager& gm) {
    art::ResultPageParts parts = art::buildResultPage(canvas);
    auto* page = parts.page->add<LevelCompletePage>();
    page->totalCoinsText = parts.totalCoins;
    page->levelRewardTxt = parts.reward;
    page->completeHelpTxt = parts.message;
    // Names and times are added in the order of the page's rows, so one index addresses both texts
    // of a row.
    for (auto* t : parts.names) page->rankNames.push_back(t);
    for (auto* t : parts.times) page->timeDetails.push_back(t);
    page->continueBtnTxt = parts.continueLabel;
    parts.home->addOnClick(eng::ClickBinding::call(*page, "HomeBtnClicked"));
    parts.next->addOnClick(eng::ClickBinding::call(*page, "ContinueBtnClick"));
    parts.doubleCoins->addOnClick(eng::ClickBinding::call(*page, "DoubleScore"));
    parts.freeCoins->addOnClick(eng::ClickBinding::call(*page, "WatchVideoButtonClick"));
    gm.raceCompletePage = parts.page;

    art::FailPageParts fail = art::buildFailPage(canvas);
    auto* failPage = fail.page->add<LevelFailPage>();
    failPage->totalCoinsText = fail.totalCoins;
    // The fail page's way out is the result page's: the loading overlay, then the menu.
    fail.home->addOnClick(eng::ClickBinding::call(*page, "HomeBtnClicked"));

    gm.loading = buildLoadingScreen(canvas);
}

// The restart control sits at the right end of the route bar, so it leaves the view with the bar.
void buildRestartButton(eng::SceneObject& topBar, GameManager& gm) {
    auto* o = topBar.world()->create("RestartButton", &topBar);
    auto* rect = o->add<eng::UIRect>();
    rect->size = {52, 52};
    o->setLocalPosition({318, 0, 0});
    auto* img = o->add<eng::Image>();
    img->sprite = art::roundButtonSprite(art::Glyph::Reset, eng::Color(0.23f, 0.53f, 1.0f, 1.0f));
    // The click is bound to GameManager by operation name; the button keeps no state of its own.
    o->add<eng::Button>()->addOnClick(eng::ClickBinding::call(gm, "Reset"));
}

}  // namespace

// Registers the on-screen controls as a named template, to be built when something instantiates
// it. It uses the global engine, so the engine must exist before this is called.
void registerRaceTemplates() {
    auto& e = eng::engine();
    // Capturing e by reference stays valid after the function returns, because e itself refers to
    // the engine and not to a local object.
    e.resources().registerTemplate("UICamera(Controls)", [&e](eng::SceneObject& root) {
        auto* rig = art::buildControlsRig(e.world(), &root, "ControlsCamera");
        for (size_t i = 0; i < rig->childCount(); ++i) {
            auto* button = rig->child(i);
            auto* c = button->add<eng::BoxCollider3D>();
            c->size = {2.6f, 2.6f, 1.0f};
            // The pedals grow while held; the lean buttons are pushed in.
            if (button->name == "ForwardInput" || button->name == "BackwardInput") button->add<JoyStickTest>();
            else button->add<IngameButtonEffect>();
        }
    });
}

// Builds the scene from top to bottom, with later steps using pointers made by earlier ones. Bad
// data or an option out of range aborts the scene before any object is created.
void buildGameScene() {
    auto& e = eng::engine();
    auto& w = e.world();
    const auto& assets = e.resources().assetsDir();
    std::vector<LevelData> levels;
    BikeCatalog catalog;
    std::string error;
    // The second load is skipped when the first fails, so error holds the message of the load that
    // stopped the scene.
    if (!loadAllLevels(assets, levels, error) || !loadBikeCatalog(assets, catalog, error)) {
        e.abortScene(error);
        return;
    }
    const RaceStartOptions& opt = raceStartOptions();
    // Levels count from 1 and bikes from 0, so the two checks differ: with ten of each, level 10
    // and bike 9 are the last accepted.
    if (opt.level && (*opt.level < 1 || *opt.level > int(levels.size()))) {
        e.abortScene("--level " + std::to_string(*opt.level) + ": the levels are 1 to " + std::to_string(levels.size()));
        return;
    }
    if (opt.bike && (*opt.bike < 0 || *opt.bike >= int(catalog.bikes.size()))) {
        e.abortScene("--bike " + std::to_string(*opt.bike) + ": the bikes are 0 to " +
                     std::to_string(catalog.bikes.size() - 1));
        return;
    }
    // Bikes on this layer do not collide with each other, so racers can ride through one another.
    // The test covers a scene without 2D physics.
    if (auto* physics = eng::Physics2D::current()) physics->setLayersCollide(kBikeLayer, kBikeLayer, false);

    // Controllers of the race.
    auto* managers = w.create("GameManager");
    auto* gm = managers->add<GameManager>();
    auto* rm = w.create("RaceManager")->add<RaceManager>();
    auto* rank = w.create("RankManager")->add<RankManager>();
    auto* clips = w.create("AudioClipManager")->add<AudioClipManager>();
    clips->Sounds = game::GameSounds::makeRaceClipList();
    auto* music = w.create("RaceMusic")->add<eng::AudioSource>();
    gm->playBg = music;
    gm->playBgSound = game::GameSounds::raceMusic();

    // Scenery of the three themes; the level's record switches its own on.
    float longest = 0;
    // The end of the longest level sizes the backdrops, so a theme covers whichever level uses it.
    // With a longest level of 900 they run from -120 to 1020.
    for (auto& l : levels) longest = std::max(longest, buildProfile(l).points.back().x);
    auto* scenery = w.create("Scenery");
    auto theme = [&](const char* name, art::ThemeKind kind) {
        auto* t = w.create(name, scenery);
        // kind and longest are copied into the build function, since it runs at the theme's first
        // activation, after this scope has ended.
        t->add<BuildOnFirstActivation>()->build = [kind, longest](eng::SceneObject& o) {
            art::buildBackdrop(o, kind, -120, longest + 120);
        };
        t->setActive(false);
        return t;
    };
    gm->desertTheme = theme("DesertTheme", art::ThemeKind::Desert);
    gm->greenTheme = theme("JungleTheme", art::ThemeKind::Jungle);
    gm->snowTheme = theme("SnowTheme", art::ThemeKind::Snow);

    auto* levelRoot = w.create("Levels");
    for (auto& l : levels) {
        // The level and its reward are added in the same step, so levels[i] and levelReward[i]
        // belong to one record. Keep the two lists in step when changing this loop.
        gm->levels.push_back(buildLevel(w, *levelRoot, l));
        gm->levelReward.push_back(l.reward);
    }

    const std::vector<eng::SpriteRef> icons = art::makeIconSet();
    // The ten player bikes in garage order, and the computer riders' templates.
    auto* bikes = w.create("PlayerBikes");
    for (size_t i = 0; i < catalog.bikes.size(); ++i) {
        // The remainder reuses icons when there are more bikes than icons: with six icons, bike 7
        // gets icon 1.
        BikeRigSpec spec{"PlayerBike" + std::to_string(i), int(i), catalog.bikes[i], true, 0, icons[i % icons.size()]};
        auto* bike = buildBikeRig(w, bikes, spec, 0.0f);
        bike->setActive(false);
        gm->playerBikes.push_back(bike);
    }
    auto* templates = w.create("RiderTemplates");
    for (size_t k = 0; k < catalog.riders.size(); ++k) {
        const auto& r = catalog.riders[k];
        // A rider's record names its bike by garage index, so several riders may share one bike's
        // data while keeping their own difficulty and damping.
        BikeRigSpec spec{"AiBike" + std::to_string(k), r.bike, catalog.bikes[size_t(r.bike)], false, r.difficulty,
                         icons[k % icons.size()], r.pitchDamping, r.wheelDamping};
        gm->aiBikes.push_back(buildBikeRig(w, templates, spec, 0.0f));
    }
    gm->fireEffect = art::buildExplosion(*templates, {0, 0});
    // Switching off the parent makes the rider rigs and the explosion dormant together. They serve
    // as patterns and take no part in the race themselves.
    templates->setActive(false);

    gm->startStand = art::buildStartGate(*w.create("StartStands"), {kGateX, 0.0f}, 0.0f);
    // The gate drops when the countdown says "GO"; the grid's copies carry the same machine.
    auto* gateArm = gm->startStand->child(0)->add<eng::Animator>();
    gateArm->controller = gateController();
    // The animator starts disabled so the gate stays up until something enables it.
    gateArm->setEnabled(false);

    // The race camera rides on the follower, behind and above the bike, looking along +z.
    auto* rig = w.create("CameraRig");
    rig->setPosition({0, 5, -5});
    rig->add<SmoothFollow>();
    auto* camObj = w.create("Main Camera", rig);
    camObj->tag = "MainCamera";
    // This offset is relative to the rig: with the rig unturned at (0, 5, -5), the camera starts
    // at (3, 1.8, -9).
    camObj->setLocalPosition({3.0f, -3.2f, -4.0f});
    auto* cam = camObj->add<eng::Camera>();
    cam->fieldOfView = 60;
    cam->farClip = 400;
    // As a child of the rig, the snowfall moves along with the camera. It stays off here, ready
    // for a level that wants it.
    gm->snowParticleEffect = art::buildSnowfall(*rig, {6, 2}, {22, 1});
    gm->snowParticleEffect->setActive(false);

    // The interface.
    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>();
    // The HUD is built from the same icon list that RaceManager keeps, so this assignment has to
    // come before buildRaceHud.
    rm->aiIcons = icons;
    art::RaceHudParts hud = art::buildRaceHud(*canvas, rm->aiIcons);
    for (auto* t : hud.rankTexts) {
        t->text.clear();  // the grid writes the rows
        rank->txtRanks.push_back(t);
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
    // Text 0 belongs to the player and is given to the player bikes below, so this loop starts at
    // 1: text 1 becomes distanceTxt[0] in RaceManager.
    for (size_t k = 1; k < hud.distanceTexts.size(); ++k) rm->distanceTxt.push_back(hud.distanceTexts[k]);
    // Whichever bike is chosen later must find its read-out set, so the player's text goes to
    // every player bike that has BikeManDetails.
    for (auto& b : gm->playerBikes)
        if (auto* d = b->get<BikeManDetails>()) d->distanceTxt = hud.distanceTexts[0];
    gm->stuntBtn = hud.stuntButton;
    gm->raceCountDownTxt = hud.countdownText;
    gm->raceCountDownPopup = hud.countdownPopup;
    gm->topBarUI = hud.topBar;
    gm->resettingImg = hud.resettingImg;
    gm->helpImg = hud.helpImg;
    buildResultInterface(*canvas, *gm);
    hud.stuntButton->addOnClick(eng::ClickBinding::call(*gm, "PerformStunts"));
    hud.helpContinue->addOnClick(eng::ClickBinding::call(*gm, "HelpContinueClick"));
    buildRestartButton(*hud.topBar, *gm);

    // Set-up values of a standalone start, or the development overrides.
    gm->levelNumber = opt.level.value_or(1);
    // The option counts bikes from 0 but bikeNumber counts from 1: --bike 3 gives 4, and no option
    // gives the first bike, 1.
    gm->bikeNumber = opt.bike ? *opt.bike + 1 : 1;
    gm->PlayVs = opt.mode ? GameManager::playVs(*opt.mode) : GameManager::playVs::sixPlayers;
}

}  // namespace scenes
