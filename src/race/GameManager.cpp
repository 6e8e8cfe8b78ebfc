#include "race/GameManager.h"

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "bike/DirtBikeController.h"
#include "bike/KeyBindings.h"
#include "bike/PadControls.h"
#include "bike/RiderPace.h"
#include "bike/StuntsHandler.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "menu/PadFocus.h"
#include "race/BikeManDetails.h"
#include "race/Level_Details.h"
#include "race/RaceManager.h"
#include "race/RaceRequest.h"
#include "race/RaceView.h"
#include "race/SlotsHolder.h"

using eng::Prefs;

// SetLevelsAndBikes schedules GenerateAiBike by the name given here, so the two strings must stay
// the same.
void GameManager::describe(eng::TypeBuilder<GameManager>& t) {
    t.op("SetLevelsAndBikes", &GameManager::SetLevelsAndBikes);
    t.op("GenerateAiBike", &GameManager::GenerateAiBike);
    t.op("InsertPlayerRankImage", &GameManager::InsertPlayerRankImage);
    t.op("Set2PlayerDifficulty", &GameManager::Set2PlayerDifficulty);
    t.op("HideEnvironment", &GameManager::HideEnvironment);
    t.op("EnableEnvironment", &GameManager::EnableEnvironment);
    t.op("HelpContinueClick", &GameManager::HelpContinueClick);
    t.op("PerformStunts", &GameManager::PerformStunts);
    t.op("Reset", &GameManager::Reset);
    t.op("HideIngameUI", &GameManager::HideIngameUI);
    t.op("PlayRaceWinSound", &GameManager::PlayRaceWinSound);
    t.op("PlayRaceLooseSound", &GameManager::PlayRaceLooseSound);
    t.op("ShowLevelFail", &GameManager::ShowLevelFail);
    t.statics([](eng::Inspector& in) {
        in("_instance", _instance);
        in("cameFromMenu", cameFromMenu);
        in.readOnly("help", eng::Value(help));
    });
}

// Counts the computer opponents, not the player: sixPlayers gives 5, and onePlayer falls to the
// default 0.
int GameManager::RiderCount(playVs mode) {
    switch (mode) {
        case playVs::twoPlayers: return 1;
        case playVs::fourPlayers: return 3;
        case playVs::sixPlayers: return 5;
        default: return 0;
    }
}

void GameManager::onCreate() {
    if (!Prefs::hasKey(help)) Prefs::setString(help, "true");
    _instance = this;
    if (Prefs::getString(help) == "false") {
        startRoutine(RaceCountDown(0));
    } else {
        if (auto* p = raceCountDownPopup.get()) p->setActive(false);
        if (auto* h = helpImg.get()) h->setActive(true);
    }
    // The mode of a race from the menu was set with its request, by the scene set-up (TakeRequest).
    if (playBg) {
        // The race music plays on the background-music player, which survives scene loads.
        if (auto* source = eng::SoundPlayer::music().musicSource()) {
            playBg = source;
            source->clip = playBgSound;
            source->play();
        }
    }
}

void GameManager::onFirstFrame() {
    SetLevelsAndBikes();
    eng::RenderSettings::fog = true;
}

namespace {
constexpr const char* kMenuScene = "MenuScene_KTB";
// How far the seed moves a computer rider's pace either way (a share of it).
constexpr float kPaceSpread = 0.01f;

// Entry `index` of `list`, or nullptr when the list has no such entry.
eng::SceneObject* entry(const std::vector<eng::Handle<eng::SceneObject>>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].get() : nullptr;
}
}  // namespace

void GameManager::TakeRequest(const RaceRequest& request) {
    raced_ = std::make_shared<RaceRequest>(request);
    PlayVs = request.mode;
    levelNumber = request.level;
    bikeNumber = request.source == RaceRequest::Source::menu ? request.bike : request.bike + 1;
}

void GameManager::SetLevelsAndBikes() {
    for (auto& l : levels)
        if (auto* o = l.get()) o->setActive(false);
    // Without a request the race is the scene's own set-up, as it stands now (a script may have
    // changed it since the scene loaded).
    if (!raced_) raced_ = std::make_shared<RaceRequest>(RaceRequest::FromSetUp(levelNumber, bikeNumber, PlayVs));
    RaceRequest& race = *raced_;
    if (race.source == RaceRequest::Source::menu) {
        race.KeepToProgress(int(levels.size()), int(playerBikes.size()));
        levelNumber = race.level;
    }
    // A choice outside the lists is refused, said once in the log, and the first level or bike is
    // raced instead of leaving the race empty.
    eng::SceneObject* bike = entry(playerBikes, race.bike);
    if (!bike) {
        eng::log().error("bike {} is refused: the garage has bikes 0 to {}; bike 0 is raced instead", race.bike,
                         int(playerBikes.size()) - 1);
        bike = entry(playerBikes, 0);
        race.bike = 0;
    }
    eng::SceneObject* level = entry(levels, levelNumber - 1);
    if (!level) {
        eng::log().error("level {} is refused: the race has levels 1 to {}; level 1 is raced instead", levelNumber,
                         levels.size());
        level = entry(levels, 0);
        levelNumber = 1;
    }
    race.level = levelNumber;
    if (race.source == RaceRequest::Source::menu) bikeNumber = race.bike;  // from the menu it counts from 0
    currentPlayerBike = bike;
    myLevel = level;
    if (bike) bike->setActive(true);
    if (level) level->setActive(true);
    invoke(&GameManager::GenerateAiBike, 0);
}

void GameManager::GenerateAiBike() {
    auto* rm = RaceManager::_instance.get();
    auto* player = currentPlayerBike.get();
    auto* stand = startStand.get();
    if (!RaceManager::_instance.exists() || !player || !stand) {
        eng::log().error("the starting grid needs the standings keeper, the player's bike and the start stand");
        return;
    }
    auto& world = eng::engine().world();
    const glm::vec3 P = player->position();
    const glm::vec3 S = stand->position();
    const int riders = RiderCount(PlayVs);
    if (PlayVs == playVs::onePlayer) startStandList.push_back(startStand);
    auto* slotsParent = rm->slotsParent.get();
    if (slotsParent && PlayVs == playVs::twoPlayers) {
        // The short two-row board moves left, to the screen's edge and no further: the board hangs
        // from the top-left corner, so any further left and its rows would be cut off.
        auto lp = slotsParent->localPosition();
        slotsParent->setLocalPosition({0, lp.y, lp.z});
    }
    if (slotsParent && PlayVs == playVs::sixPlayers) {
        auto lp = slotsParent->localPosition();
        slotsParent->setLocalPosition({134, lp.y, lp.z});
    }
    // The four- and six-rider fields ride at the level's pace; the lone rival's skill is set by the
    // level below.
    const auto* levelDetails = myLevel ? myLevel->get<Level_Details>() : nullptr;
    const bool fieldRace = PlayVs == playVs::fourPlayers || PlayVs == playVs::sixPlayers;
    const float fieldPace = fieldRace && levelDetails ? levelDetails->fieldPace : 1.0f;
    // The request names the riders (the lobby's opponents, a replay's racers); a rider it does not
    // name takes its built-in name, so a short list never indexes past its end.
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& named = raced_ ? raced_->opponentNames : kNone;
    if (raced_ && raced_->source == RaceRequest::Source::menu && int(named.size()) < riders)
        eng::log().warn("the lobby lists {} opponents for {} riders; the others take their built-in names",
                        named.size(), riders);
    for (int k = 0; k < riders; ++k) {
        const float dz = 2.0f * float(k + 1);
        eng::SceneObject* tmpl = entry(aiBikes, k);
        if (!tmpl) {
            eng::log().error("computer rider template {} does not exist (the race has {})", k, aiBikes.size());
            break;
        }
        auto* rider = world.instantiate(*tmpl, P + glm::vec3(0, 0, dz), glm::quat(1, 0, 0, 0));
        auto* gate = world.instantiate(*stand, S + glm::vec3(0, 0, dz), glm::quat(1, 0, 0, 0));
        startStandList.push_back(gate);
        rm->currentAiBikes.push_back(rider);
        // Every rider's pace varies a little with the race's seed, so no two seeds race alike.
        if (auto* pace = rider->get<RiderPace>())
            pace->SetPace((fieldRace ? pace->fieldPace * fieldPace : 1.0f) *
                          (1.0f + kPaceSpread * eng::engine().random().range(-1.0f, 1.0f)));
        if (auto* d = rider->get<BikeManDetails>()) {
            std::string name = size_t(k) < named.size() ? named[size_t(k)] : std::string();
            if (name.empty()) {
                if (size_t(k) < rm->aiPlayerNames.size())
                    name = rm->aiPlayerNames[size_t(k)];
                else
                    eng::log().error("no built-in name for computer rider {}", k);
            }
            d->name = name;
            if (size_t(k) < rm->aiIcons.size()) d->icon = rm->aiIcons[size_t(k)];
            if (size_t(k) < rm->distanceTxt.size())
                d->distanceTxt = rm->distanceTxt[size_t(k)];
            else
                eng::log().error("no distance label for computer rider {}", k);
        }
        if (!isInsertedAleardy) InsertPlayerRankImage();
        if (PlayVs == playVs::fourPlayers || PlayVs == playVs::sixPlayers) {
            auto* slots = SlotsHolder::_instance.get();
            if (SlotsHolder::_instance.exists() && size_t(k) + 1 < slots->slotsHolder.size()) {
                if (auto* img = slots->slotsHolder[size_t(k) + 1].get()) img->object().setActive(true);
            } else {
                eng::log().error("rank board slot {} does not exist", k + 1);
            }
        }
    }
    rm->InsertAllRacersInList();
    Set2PlayerDifficulty();
}

void GameManager::InsertPlayerRankImage() {
    auto* bike = currentPlayerBike.get();
    auto* d = bike ? bike->get<BikeManDetails>() : nullptr;
    if (d) {
        d->name = raced_ ? raced_->playerName : std::string(kStandaloneRacerName);
        auto* rm = RaceManager::_instance.get();
        if (rm && rm->aiIcons.size() > 9) d->icon = rm->aiIcons[9];
    }
    isInsertedAleardy = true;
}

void GameManager::Set2PlayerDifficulty() {
    if (PlayVs != playVs::twoPlayers) return;
    auto* rm = RaceManager::_instance.get();
    if (!rm || rm->currentAiBikes.empty() || !rm->currentAiBikes[0]) return;
    auto* bike = rm->currentAiBikes[0]->get<DirtBikeController>();
    if (!bike) return;
    using D = DirtBikeController::Difficulty;
    if (levelNumber >= 1 && levelNumber <= 3)
        bike->difficulty = D::easy;
    else if (levelNumber >= 4 && levelNumber <= 6)
        bike->difficulty = D::medium;
    else if (levelNumber >= 7 && levelNumber <= 10)
        bike->difficulty = D::hard;
    else
        bike->difficulty = D::extrahard;
}

void GameManager::HideEnvironment() {
    if (auto* d = desertTheme.get()) d->setActive(false);
    if (auto* g = greenTheme.get()) g->setActive(false);
}

// Only switches a theme on. The other one is not hidden, so a change of theme needs
// HideEnvironment first; a level with another theme value changes nothing.
void GameManager::EnableEnvironment() {
    if (!Level_Details::_instance.exists()) return;
    auto theme = Level_Details::_instance->theme;
    if (theme == Level_Details::Theme::jungle)
        if (auto* g = greenTheme.get()) g->setActive(true);
    if (theme == Level_Details::Theme::desert)
        if (auto* d = desertTheme.get()) d->setActive(true);
}

void GameManager::onFrame() {
    auto* input = eng::Input::current();
    if (!input || RaceView::paused()) return;
    if (auto* h = helpImg.get(); h && h->activeInHierarchy()) {
        // The help card's one button is its continue button: Enter or Space presses it, as a click does
        // (Enter is the keyboard's focus frame's own while it shows: PadFocus).
        if ((input->wentDown("Return") && !PadFocus::takesEnter(*h)) || input->wentDown("Space"))
            if (auto* b = h->getInChildren<eng::Button>()) b->click();
        return;
    }
    if (!KeyBindings::wentDown(*input, PadControls::Op::Stunt) &&
        !PadControls::wentDown(*input, PadControls::Op::Stunt))
        return;
    if (auto* b = stuntBtn.get(); b && b->accepts()) b->click();
}

// Serves the first label and grows from the scale the text already has; popCountdown resets the
// scale because the label before it left the text at textSize.
void GameManager::growCountdown(const std::string& label) {
    auto* t = raceCountDownTxt.get();
    if (!t) return;
    t->text = label;
    eng::Tweens::scaleTo(t->object(), {textSize, textSize, 1}, 1, {.ease = eng::Ease::Linear, .axes = eng::Axis::XY});
}

void GameManager::popCountdown(const std::string& label) {
    auto* t = raceCountDownTxt.get();
    if (!t) return;
    t->text = label;
    eng::Tweens::scaleTo(t->object(), {1, 1, 1}, 0, {.ease = eng::Ease::Linear, .axes = eng::Axis::XY});
    // Delayed by 0.1 so that the zero-length tween has set the scale to 1 before this one starts
    // growing it.
    eng::Tweens::scaleTo(t->object(), {textSize, textSize, 1}, 1,
                         {.ease = eng::Ease::Linear, .delay = 0.1, .axes = eng::Axis::XY});
}

void GameManager::fadeCountdown() {
    if (auto* t = raceCountDownTxt.get()) {
        // The previous fade ended at alpha 0, so the text is made opaque at once before it fades
        // again; otherwise the next label would stay invisible.
        t->crossFadeAlpha(1, 0, true);
        t->crossFadeAlpha(0, 1, true);
    }
}

double GameManager::countdownTime() const {
    return countdownStart_ < 0 ? -1 : eng::engine().time().time() - countdownStart_;
}

eng::Routine GameManager::RaceCountDown(float /*waitTime*/) {
    countdownStart_ = eng::engine().time().time();
    co_await eng::wait(0.5);
    growCountdown("3");
    if (auto* cues = AudioClipManager::Instance()) cues->Play(game::RaceCue::CountBeep);
    co_await eng::wait(0.1);
    fadeCountdown();
    co_await eng::wait(1.1);
    for (const char* label : {"2", "1", "GO"}) {
        popCountdown(label);
        if (auto* cues = AudioClipManager::Instance())
            cues->Play(label[0] == 'G' ? game::RaceCue::GoBeep : game::RaceCue::CountBeep);
        co_await eng::wait(0.1);
        fadeCountdown();
        co_await eng::wait(1.1);
    }
    // Every gate drops at the same moment.
    auto openGate = [](eng::SceneObject* stand) {
        if (!stand) return;
        if (auto* arm = stand->child(0))
            if (auto* a = arm->get<eng::Animator>()) a->setEnabled(true);
    };
    openGate(startStand.get());
    for (auto& entry : startStandList) openGate(entry.get());
    if (auto* p = raceCountDownPopup.get()) p->setActive(false);
    if (auto* t = raceCountDownTxt.get()) t->object().setActive(false);
    if (RaceManager::_instance.exists()) RaceManager::_instance->StartRace();
}

// onCreate hid the popup while the help image was up, so it is shown again for the countdown. The
// stored "false" makes later races start counting without the help.
void GameManager::HelpContinueClick() {
    if (auto* p = raceCountDownPopup.get()) p->setActive(true);
    startRoutine(RaceCountDown(0));
    if (auto* h = helpImg.get()) h->setActive(false);
    Prefs::setString(help, "false");
}

void GameManager::PerformStunts() {
    auto* bike = currentPlayerBike.get();
    if (auto* s = bike ? bike->get<StuntsHandler>() : nullptr) s->PerformRandomStunt();
}

void GameManager::Reset() {
    // The ad service is a separate module that may be absent (tests, development starts): reach it
    // by name so the race does not depend on it.
    if (auto* ads = eng::engine().world().findByTypeName("AdManager", true)) ads->call("ShowInterstitial");
    if (auto* l = loading.get()) l->setActive(true);
    // A restart during a stunt would otherwise carry the slow motion into the new race: the timed
    // call that ends it goes away with this scene.
    eng::engine().time().setTimeScale(1.0);
    // cameFromMenu is static and outlives the scene, so the reloaded race takes the menu's choices
    // again while the menu instances exist.
    eng::engine().loadScene(eng::engine().sceneName());
}

void GameManager::GoHome() {
    if (_instance.exists())
        if (auto* overlay = _instance->loading.get()) overlay->setActive(true);
    // A stunt's slow motion would otherwise carry over into the menu.
    eng::engine().time().setTimeScale(1.0);
    eng::engine().loadScene(HomeScene());
}

std::string GameManager::HomeScene() {
    const auto& asked = RaceRequest::pending();
    return asked && !asked->homeScene.empty() ? asked->homeScene : std::string(kMenuScene);
}

// Both are moved far away instead of deactivated, so their objects stay active. The old positions
// are not kept here.
void GameManager::HideIngameUI() {
    if (auto* b = stuntBtn.get()) b->object().setPosition({1000, 1000, 1000});
    if (auto* t = topBarUI.get()) t->setPosition({0, 1000, 0});
}

void GameManager::PlayRaceWinSound() {
    auto* bg = playBg.get();
    if (!bg) return;
    bg->stop();
    if (auto* cues = AudioClipManager::Instance()) cues->Play(game::RaceCue::RaceWon);
}

void GameManager::PlayRaceLooseSound() {
    if (auto* bg = playBg.get()) bg->stop();
    if (auto* cues = AudioClipManager::Instance()) cues->Play(game::RaceCue::RaceLost);
}

void GameManager::ShowLevelFail() {}

void GameManager::inspect(eng::Inspector& in) {
    in("raceCompletePage", raceCompletePage);
    in("stuntBtn", stuntBtn);
    in("playerBikes", playerBikes);
    in("aiBikes", aiBikes);
    in("levels", levels);
    in("levelNumber", levelNumber);
    in("bikeNumber", bikeNumber);
    in("myLevel", myLevel);
    in("currentPlayerBike", currentPlayerBike);
    in("raceCountDownTxt", raceCountDownTxt);
    in("raceCountDownPopup", raceCountDownPopup);
    in("levelReward", levelReward);
    in("loading", loading);
    in("desertTheme", desertTheme);
    in("greenTheme", greenTheme);
    in("snowTheme", snowTheme);
    in("snowParticleEffect", snowParticleEffect);
    in("startStand", startStand);
    in("startStandList", startStandList);
    in("topBarUI", topBarUI);
    in("fireEffect", fireEffect);
    in("resettingImg", resettingImg);
    in("helpImg", helpImg);
    in("PlayVs", PlayVs);
    // Only the clip's name is exposed, and an unset clip shows as an empty value instead of being
    // dereferenced.
    in.readOnly("playBgSound", playBgSound ? eng::Value(playBgSound->name()) : eng::Value());
    in("playBg", playBg);
    in("isInsertedAleardy", isInsertedAleardy);
    in("textSize", textSize);
    in("easycontrollsarray", easycontrollsarray);
    in("mediumcontrollsarray", mediumcontrollsarray);
    in("hardcontrollsarray", hardcontrollsarray);
}

namespace {
// Registered at load time: the menu scene sets the process-wide `cameFromMenu` before any race
// scene has run, and scripts reach it as GameManager::cameFromMenu there too.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<GameManager>(), true);
}  // namespace
