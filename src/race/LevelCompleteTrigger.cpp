/*
 * Enters racers into the standings as they cross the finish, and opens the result page for the
 * player. onTriggerEnter() takes each racer once and appends to RaceManager's lists; the player's
 * own bike then goes on to playerFinished(), which fixes the place, moves the camera and schedules
 * ShowLevelComplete(). LevelCompletePage reads myRank and triggeredCount through _instance, so
 * both must be up to date before the page opens.
 */
#include "race/LevelCompleteTrigger.h"

#include "bike/DirtBikeController.h"
#include "bike/SmoothFollow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

void LevelCompleteTrigger::describe(eng::TypeBuilder<LevelCompleteTrigger>& t) {
    t.op("CamTween", &LevelCompleteTrigger::CamTween);
    t.op("EnableParticleEffect", &LevelCompleteTrigger::EnableParticleEffect);
    t.op("ShowLevelComplete", &LevelCompleteTrigger::ShowLevelComplete);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

void LevelCompleteTrigger::onFirstFrame() {
    // A camera that is already set is kept; the search by tag only fills an empty handle.
    if (!mainCam) mainCam = eng::engine().world().findWithTag("MainCamera");
}

void LevelCompleteTrigger::onTriggerEnter(eng::Collider2D& other) {
    eng::SceneObject& racerObj = other.object();
    const bool isPlayer = racerObj.tag == "Player";
    if (!isPlayer && racerObj.tag != "Opponent") return;
    auto* bike = racerObj.get<DirtBikeController>();
    auto* details = racerObj.get<BikeManDetails>();
    auto* race = RaceManager::_instance.get();
    if (!bike || !details || !RaceManager::_instance.exists()) {
        eng::log().error("'{}' crossed the finish without a bike, racer details or standings keeper", racerObj.name);
        return;
    }
    // A racer is entered once: rolling back over the line must not list it twice or end the race again.
    if (bike->reachedFinish) return;
    // The two lists grow together, so one index serves both: entry 2 is the name and the time of
    // third place. LevelCompletePage relies on that.
    race->rank.push_back(details->name);
    race->racersTimeOfComplete.push_back(details->currentTime);
    bike->enableControlls = false;
    bike->reachedFinish = true;
    ++triggeredCount;
    race->isRaceEnd = true;
    details->stopCurrentTime = true;
    // A bike tagged Player under another control type is listed like any racer, without opening
    // the page.
    if (isPlayer && bike->controltype == DirtBikeController::controlType::PLAYER) playerFinished();
}

void LevelCompleteTrigger::playerFinished() {
    // This holds because the player's name was pushed just before: with two riders already in, the
    // size is 3 and so is the place.
    myRank = int(RaceManager::_instance->rank.size());
    if (auto* cam = mainCam.get(); cam && cam->parent())
        if (auto* follow = cam->parent()->get<SmoothFollow>()) {
            // The bike is released before CamTween(), so that following it does not work against
            // the camera's move.
            follow->setPlyaerBike = false;
            follow->playerBike = {};
        }
    CamTween();
    RaceManager::_instance->TweenOutSLotParent();
    // One second is also the length of the move in CamTween(), so the page opens as the camera
    // arrives.
    invoke(&LevelCompleteTrigger::ShowLevelComplete, 1.0);
    if (GameManager::_instance.exists()) GameManager::_instance->PlayRaceWinSound();
    EnableParticleEffect();
}

void LevelCompleteTrigger::CamTween() {
    auto* cam = mainCam.get();
    auto* target = finishCamPos.get();
    if (!cam || !target) return;
    // The target is given as a world position, so the tween runs in world space; the camera may
    // have a parent, and local coordinates would then differ.
    eng::Tweens::moveTo(*cam, target->position(), 1.0, {.ease = eng::Ease::Linear, .space = eng::TweenSpace::World});
}

void LevelCompleteTrigger::EnableParticleEffect() {
    for (auto& p : particleEffs)
        if (auto* o = p.get()) o->setActive(true);
}

void LevelCompleteTrigger::ShowLevelComplete() {
    auto* gm = GameManager::_instance.get();
    if (!GameManager::_instance.exists()) return;
    // playerFinished() set myRank a second earlier, so the place is known by the time the page
    // becomes active.
    if (auto* page = gm->raceCompletePage.get()) page->setActive(true);
    gm->HideIngameUI();
    if (auto* player = gm->currentPlayerBike.get())
        if (auto* bike = player->get<DirtBikeController>())
            if (auto* controls = bike->UICamera.get()) controls->object().setActive(false);
    // The advertising service is optional in this scene; without it there is simply no interstitial.
    if (auto* ads = eng::engine().world().findByTypeName("AdManager", true)) ads->call("ShowInterstitial");
}

void LevelCompleteTrigger::inspect(eng::Inspector& in) {
    in("finishCamPos", finishCamPos);
    in("mainCam", mainCam);
    in("particleEffs", particleEffs);
    in("triggeredCount", triggeredCount);
    in("myRank", myRank);
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<LevelCompleteTrigger>(), true);
}  // namespace
