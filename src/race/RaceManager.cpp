#include "race/RaceManager.h"

#include <algorithm>

#include "bike/DirtBikeController.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RankManager.h"

void RaceManager::InsertAllRacersInList() {
    for (auto& b : currentAiBikes) allRacers.push_back(b);
    // The player goes to the front, ahead of the other bikes, because the code below takes the
    // front entry as the player, and so does RaceRunner.
    if (auto* gm = GameManager::_instance.get(); GameManager::_instance.exists())
        allRacers.insert(allRacers.begin(), gm->currentPlayerBike);
    if (auto* rk = RankManager::instance.get(); RankManager::instance.exists()) rk->InsertNamesInTextField();
    if (!allRacers.empty())
        if (auto* player = allRacers.front().get()) myPlayer = player->get<BikeManDetails>();
}

void RaceManager::StartRace() {
    // The flag is set inside the loop, so a scene without bikes leaves it unchanged.
    for (auto* bike : eng::engine().world().findAllOfType<DirtBikeController>()) {
        bike->enableControlls = true;
        isRaceStarted = true;
    }
    // Emptied first, so that a second start doesn't list a racer twice.
    racer.clear();
    for (auto* d : eng::engine().world().findAllOfType<BikeManDetails>()) racer.push_back(d);
    invokeRepeating("CheckRankingUpdate", 0, 0.5);
}

void RaceManager::CheckRankingUpdate() {
    auto* rk = RankManager::instance.get();
    if (!RankManager::instance.exists()) return;
    standings_.clear();
    labels_.clear();
    for (auto& h : racer)
        if (auto* r = h.get()) {
            standings_.push_back(Player{r->name, standingDistance(*r), 0});
            labels_.emplace_back(r, BikeManDetails::LabelName(r->name));
        }
    rk->SetRanks(standings_);
    // The player's row is highlighted once the whole board is written: lit any earlier, the row
    // would be judged by the other racers' standings of the last update. The row object holding the
    // text carries the background.
    if (auto* me = myPlayer.get()) {
        const std::string mine = BikeManDetails::LabelName(me->name);
        for (size_t j = 0; j < rk->txtRanks.size(); ++j) {
            auto* t = rk->txtRanks[j].get();
            if (!t || !t->owner() || !t->owner()->parent()) continue;
            auto* background = t->owner()->parent()->get<eng::Image>();
            if (!background) continue;
            bool isMine = RankManager::IsRowText(t->text, int(j) + 1, mine);
            background->color = isMine ? eng::Color::bytes(8, 100, 0, 255) : eng::Color::bytes(0, 0, 0, 255);
        }
    }
    // Each row shows the icon of the racer it names.
    for (size_t j = 0; j < rk->txtRanks.size(); ++j) {
        auto* t = rk->txtRanks[j].get();
        if (!t || !t->owner() || !t->owner()->parent()) continue;
        auto* iconObj = t->owner()->parent()->child(1);
        auto* icon = iconObj ? iconObj->get<eng::Image>() : nullptr;
        if (!icon) continue;
        for (auto& [r, label] : labels_)
            if (RankManager::IsRowText(t->text, int(j) + 1, label)) icon->sprite = r->icon;
    }
}

float RaceManager::standingDistance(const BikeManDetails& rider) const {
    // A finished rider keeps the place of the finish order: a rider frozen just past the line may be
    // farther from the finish point than one who crossed after it. Finished riders stand before every
    // rider still riding (distances are never negative), earliest finisher first.
    const auto it = std::find(rank.begin(), rank.end(), rider.name);
    if (it == rank.end()) return rider.distance;
    return -float(rank.end() - it);
}

void RaceManager::TweenOutSLotParent() {
    if (auto* p = slotsParent.get())
        eng::Tweens::moveTo(*p, {0, 500, 0}, 0.2, {.ease = eng::Ease::Linear, .axes = eng::Axis::Y});
}

void RaceManager::EndRace() {
    if (!eng::engine().world().findAllOfType<DirtBikeController>().empty()) isRaceStarted = false;
}

void RaceManager::inspect(eng::Inspector& in) {
    eng::ValueList icons;
    // A missing icon still adds an empty value, so positions match those in aiIcons.
    for (auto& s : aiIcons) icons.push_back(s ? eng::Value(s->name) : eng::Value());
    in.readOnly("aiIcons", eng::Value(std::move(icons)));
    in("aiPlayerNames", aiPlayerNames);
    in("currentAiBikes", currentAiBikes);
    in("rank", rank);
    in("racersTimeOfComplete", racersTimeOfComplete);
    in("isRaceStarted", isRaceStarted);
    in("isRaceEnd", isRaceEnd);
    in("distanceTxt", distanceTxt);
    in("allRacers", allRacers);
    in("slotsParent", slotsParent);
    in("myPlayer", myPlayer);
    in("racer", racer);
}
