#include "race/RaceAwards.h"

#include <algorithm>

#include "bike/DirtBikeController.h"
#include "engine/core/Engine.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<RaceAwards>(), true);
}  // namespace

void RaceAwards::describe(eng::TypeBuilder<RaceAwards>& t) {
    t.op("Award", &RaceAwards::Award);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

DirtBikeController* RaceAwards::playerBike() const {
    if (!GameManager::_instance.exists()) return nullptr;
    auto* bike = GameManager::_instance->currentPlayerBike.get();
    return bike ? bike->get<DirtBikeController>() : nullptr;
}

void RaceAwards::onFrame() {
    const float dt = float(eng::engine().time().deltaTime());
    if (auto* bike = playerBike()) {
        if (watched_.get() != bike) {  // the grid picked the player's bike: start afresh on it
            watched_.reset(bike);
            moments_ = {};
        }
        const auto seen = moments_.look(*bike, dt);
        if (seen.wrecked) ++wrecks_;
        if (seen.stuntLanded) {
            ++stunts_;
            Awards::CountStuntLanded();
            Award();
        }
    }
    judgeMargin(dt);
}

// A win counts as a runaway when the next rider is `kBigWinSeconds` or more behind: judged when that
// rider finishes, or once that long has passed since the player's finish with nobody else in.
void RaceAwards::judgeMargin(float dt) {
    if (marginJudged_ || !RaceManager::_instance.exists() || !GameManager::_instance.exists()) return;
    const auto* rm = RaceManager::_instance.get();
    const auto* me = rm->myPlayer.get();
    if (!me || rm->rank.empty() || rm->racersTimeOfComplete.empty()) return;
    if (rm->rank.front() != me->name || GameManager::_instance->PlayVs == GameManager::playVs::onePlayer) {
        marginJudged_ = true;  // the player did not win (or raced alone): nothing to judge
        return;
    }
    bool big = false;
    if (rm->racersTimeOfComplete.size() >= 2) {
        big = rm->racersTimeOfComplete[1] - rm->racersTimeOfComplete[0] >= Awards::kBigWinSeconds;
    } else {
        sinceWin_ += dt;
        if (sinceWin_ < Awards::kBigWinSeconds) return;
        big = true;
    }
    marginJudged_ = true;
    if (big) {
        Awards::CountBigWin();
        Award();
    }
}

void RaceAwards::AfterResult(bool counted) {
    if (counted && wrecks_ == 0) Awards::CountCleanRace();
    Award();
}

void RaceAwards::Award() {
    for (size_t i : Awards::Update(sizes))
        if (auto* b = badge.get()) b->Show(i);
}

void RaceAwards::inspect(eng::Inspector& in) {
    in("badge", badge);
    in.readOnly("sizes", eng::Value(eng::ValueList{eng::Value(sizes.levels), eng::Value(sizes.bikes)}));
    in.readOnly("wrecks", eng::Value(wrecks_));
    in.readOnly("stuntsLanded", eng::Value(stunts_));
}
