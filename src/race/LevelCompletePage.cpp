/*
 * Settles the race when the result page opens, then keeps the table of finishers up to date.
 * onActivate() looks up the level's reward and calls CheckPlayerRank(), which decides by the
 * player's place whether the race counts, stores unlock and record, pays, and reports to the
 * awards last. A payment reaches the screen through the wallet: the watcher set in onCreate()
 * passes the change to UpdateCoinText(). onLateFrame() copies names and times from RaceManager
 * into the rows. The video buttons only ask for a video; twoxcoins() and addvideocoins() do the
 * paying.
 */
#include "race/LevelCompletePage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ads/AdManagerCall.h"
#include "menu/UnlockReveal.h"
#include "progress/RaceRecords.h"
#include "race/RaceRequest.h"
#include "progress/CoinWallet.h"
#include "progress/LevelUnlocks.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/LevelCompleteTrigger.h"
#include "race/RaceAwards.h"
#include "race/RaceManager.h"
#include "race/RaceRequest.h"

namespace {
using Mode = GameManager::playVs;

constexpr int kFreeVideoCoins = 2500;

// The row object of a table cell: the cell's parent, which carries the row's background.
eng::SceneObject* rowOf(const eng::Handle<eng::Text>& cell) {
    // A cell that is unset, or whose text has no owner, gives null, so callers skip that row.
    auto* t = cell.get();
    return t && t->owner() ? t->owner()->parent() : nullptr;
}

}  // namespace

void LevelCompletePage::describe(eng::TypeBuilder<LevelCompletePage>& t) {
    t.op("CheckPlayerRank", &LevelCompletePage::CheckPlayerRank);
    t.op("UpdateLevelsUnlock", &LevelCompletePage::UpdateLevelsUnlock);
    t.op("GiveRewards", &LevelCompletePage::GiveRewards);
    t.op("UpdateCoinText", &LevelCompletePage::UpdateCoinText);
    t.op("TweenInNames", &LevelCompletePage::TweenInNames);
    t.op("HomeBtnClicked", &LevelCompletePage::HomeBtnClicked);
    t.op("ContinueBtnClick", &LevelCompletePage::ContinueBtnClick);
    t.op("GoToHome", &LevelCompletePage::GoToHome);
    t.op("LoadMainMenu", &LevelCompletePage::LoadMainMenu);
    t.op("DoubleScore", &LevelCompletePage::DoubleScore);
    t.op("twoxcoins", &LevelCompletePage::twoxcoins);
    t.op("WatchVideoButtonClick", &LevelCompletePage::WatchVideoButtonClick);
    t.op("addvideocoins", &LevelCompletePage::addvideocoins);
    t.statics([](eng::Inspector& in) {
        in("_instance", _instance);
        in("isLevelComplete", isLevelComplete);
    });
}

void LevelCompletePage::onCreate() {
    // Every credit while the page is up (the race reward, a video's coins) shows as the balance and
    // the coins just paid.
    CoinWallet::Watch(*this, [this](int32_t, int64_t change) {
        // The change comes in 64 bits and the text takes an int: clamping holds a huge change at
        // the limit instead of letting it wrap to another sign.
        UpdateCoinText(int(std::clamp<int64_t>(change, INT32_MIN, INT32_MAX)));
    });
}

// The order matters: levelCoins and counted_ are reset and the reward is looked up before
// CheckPlayerRank(), which pays from the one and sets the other. Each activation settles the race
// and pays, so the page is to be activated once per race.
void LevelCompletePage::onActivate() {
    for (auto& cell : rankNames)
        if (auto* row = rowOf(cell)) row->setActive(false);
    invoke(&LevelCompletePage::TweenInNames, 0.1);
    isLevelComplete = true;
    levelCoins = 0;
    counted_ = false;
    if (GameManager::_instance.exists()) {
        const auto* gm = GameManager::_instance.get();
        // Levels count from 1 and rewards from 0: level 3 reads levelReward[2]. A level without an
        // entry keeps 0 coins, which also hides the double-coins button below.
        const int i = gm->levelNumber - 1;
        if (i >= 0 && size_t(i) < gm->levelReward.size())
            levelCoins = gm->levelReward[size_t(i)];
        else
            eng::log().error("level {} has no reward (the race lists {})", gm->levelNumber, gm->levelReward.size());
    }
    if (levelCoins <= 0)
        if (auto* b = doubleCoinsButton.get()) b->setActive(false);
    CheckPlayerRank();
}

void LevelCompletePage::onFirstFrame() {
    // onLateFrame() compares this name with the finish order to find the player's row.
    if (RaceManager::_instance.exists())
        if (auto* me = RaceManager::_instance->myPlayer.get()) myPlayerName = me->name;
    _instance = this;
}

int LevelCompletePage::playerPosition() const {
    // The finish line records the player's place; a page opened without it (tests, tools) finds the
    // player's name in the finish order instead. Counting from 1; 0 before the player has finished.
    if (LevelCompleteTrigger::_instance.exists() && LevelCompleteTrigger::_instance->myRank > 0)
        return LevelCompleteTrigger::_instance->myRank;
    if (!RaceManager::_instance.exists()) return 0;
    const auto* rm = RaceManager::_instance.get();
    const auto* me = rm->myPlayer.get();
    if (!me) return 0;
    // The finish order holds names, so the place is the index of the player's name plus one: index
    // 2 means third.
    auto it = std::find(rm->rank.begin(), rm->rank.end(), me->name);
    return it == rm->rank.end() ? 0 : int(it - rm->rank.begin()) + 1;
}

int LevelCompletePage::finishEntries() const {
    // The trigger's counter and the finish order both grow by one with each racer entered, so the
    // list's length can stand in when there is no trigger.
    if (LevelCompleteTrigger::_instance.exists()) return LevelCompleteTrigger::_instance->triggeredCount;
    return RaceManager::_instance.exists() ? int(RaceManager::_instance->rank.size()) : 0;
}

std::string LevelCompletePage::NeededPositionMessage(int mode) {
    switch (Mode(mode)) {
        case Mode::twoPlayers: return "YOU MUST COME \n 1st POSITION TO UNLOCK NEXT LEVEL.";
        case Mode::fourPlayers: return "YOU MUST COME ATLEAST\n 2nd POSITION TO UNLOCK NEXT LEVEL.";
        case Mode::sixPlayers: return "YOU MUST COME ATLEAST\n 3rd POSITION TO UNLOCK NEXT LEVEL.";
        default: return "";
    }
}

bool LevelCompletePage::RaceCounts(Mode mode, int place) {
    if (mode == Mode::onePlayer) return false;
    // Integer division: a rider count of 3 gives 3 / 2 + 1 = 2, so places 1 and 2 count. Place 0,
    // a player who has not finished, fails the lower bound.
    const int needed = GameManager::RiderCount(mode) / 2 + 1;
    return place >= 1 && place <= needed;
}

void LevelCompletePage::CheckPlayerRank() {
    if (!GameManager::_instance.exists()) return;
    const Mode mode = GameManager::_instance->PlayVs;
    // The one-racer mode leaves before anything is paid, unlocked, recorded or reported to the
    // awards.
    if (mode == Mode::onePlayer) return;
    // A player's own level is outside the unlock rules: it opens no level and asks for no place.
    const auto* raced = GameManager::_instance->raced();
    const bool ownLevel = raced && raced->ownLevel();
    if (RaceCounts(mode, playerPosition())) {
        // onActivate() has cleared this flag, so the other branch need not; AfterResult() below
        // receives it.
        counted_ = true;
        // Nor has it a place on the leader board, which lists the built-in levels by number.
        if (!ownLevel) {
            UpdateLevelsUnlock();
            KeepRecord();
        }
        if (auto* help = completeHelpTxt.get()) help->object().setActive(false);
        GiveRewards(levelCoins);
    } else {
        if (auto* help = completeHelpTxt.get())
            help->text = ownLevel ? std::string() : NeededPositionMessage(int(mode));
        if (auto* label = continueBtnTxt.get()) label->text = "RETRY";
        // Integer division drops the remainder: a reward of 1000 pays 333, and one of 2 pays
        // nothing.
        GiveRewards(levelCoins / 3);
    }
    // After the record and the coins are stored, so the awards they reach are earned now.
    if (RaceAwards::_instance.exists()) RaceAwards::_instance->AfterResult(counted_);
}

void LevelCompletePage::UpdateLevelsUnlock() {
    if (!GameManager::_instance.exists()) return;
    const auto* gm = GameManager::_instance.get();
    const int racers = GameManager::Racers(gm->PlayVs);
    // A replay of an earlier level may raise nothing, so the highest level is read before and
    // after, and the reveal is noted only when it rose.
    const int32_t before = LevelUnlocks::Highest(racers);
    LevelUnlocks::AfterCountedFinish(racers, gm->levelNumber);
    // The level page shows the new level's lock opening the first time it shows this race size.
    if (const int32_t after = LevelUnlocks::Highest(racers); after > before)
        UnlockReveal::Unlocked(racers / 2 - 1, after);
}

void LevelCompletePage::KeepRecord() {
    if (!GameManager::_instance.exists() || !RaceManager::_instance.exists()) return;
    const auto* gm = GameManager::_instance.get();
    const auto* rm = RaceManager::_instance.get();
    const int place = playerPosition();
    // The place may come from the trigger while the times are a list of RaceManager, so the index
    // is checked first: place 3 reads entry 2 and needs at least three times.
    if (place < 1 || size_t(place) > rm->racersTimeOfComplete.size()) return;
    const int racers = GameManager::Racers(gm->PlayVs);
    // In a field of six, second place gives 6 - 2 = 4 riders beaten. When raced() gives nothing,
    // the record is filed under bike 0.
    RaceRecords::Record finish{.seconds = rm->racersTimeOfComplete[size_t(place - 1)],
                               .date = RaceRecords::Day(std::time(nullptr)),
                               .bike = gm->raced() ? gm->raced()->bike : 0,
                               .ridersBeaten = racers - place};
    RaceRecords::AfterCountedFinish(racers, gm->levelNumber, finish);
}

void LevelCompletePage::GiveRewards(int reward) {
    // The page watches the wallet (see onFirstFrame): the credit shows itself.
    CoinWallet::Credit(reward);
    // No coin sound for an empty payment, such as a third of a reward below 3.
    if (reward > 0)
        if (auto* cues = AudioClipManager::Instance()) cues->Play(game::RaceCue::Coins);
}

void LevelCompletePage::UpdateCoinText(int coins) {
    // The total is read afresh from the wallet rather than added up here, so it stays right even
    // when `coins` was clamped.
    if (auto* t = totalCoinsText.get()) t->text = std::to_string(CoinWallet::Balance());
    if (auto* t = levelRewardTxt.get()) t->text = std::to_string(coins);
}

void LevelCompletePage::TweenInNames() {
    // Only the x axis moves, so a row keeps its height in the table while it slides to x = 0. The
    // starts are staggered: row 0 waits 0.01 s, row 5 waits 0.06 s.
    for (size_t i = 0; i < rankNames.size(); ++i)
        if (auto* row = rowOf(rankNames[i]))
            eng::Tweens::moveTo(*row, {0, 0, 0}, 1.0,
                                {.ease = eng::Ease::InBack, .delay = double(i + 1) * 0.01, .axes = eng::Axis::X});
}

std::string LevelCompletePage::RowText(size_t i, const std::string& name) {
    return std::to_string(i + 1) + " . " + name;
}

std::string LevelCompletePage::TimeText(float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f S", double(seconds));
    return buf;
}

void LevelCompletePage::onLateFrame() {
    if (!RaceManager::_instance.exists()) return;
    const auto* rm = RaceManager::_instance.get();
    // isRaceEnd is set by the first racer over the line, not the last, so the table can fill while
    // others are still riding.
    if (!rm->isRaceEnd || finishEntries() >= int(rm->allRacers.size()) + 1) return;
    // Finishers beyond the table's cells are left out, and cells beyond the finishers stay hidden
    // as onActivate() left them.
    const size_t shown = std::min(rm->rank.size(), rankNames.size());
    for (size_t i = 0; i < shown; ++i)
        if (auto* row = rowOf(rankNames[i])) row->setActive(true);
    for (size_t i = 0; i < shown; ++i) {
        auto* name = rankNames[i].get();
        if (!name) continue;
        name->text = RowText(i, BikeManDetails::ShownName(rm->rank[i]));
        if (i < timeDetails.size() && i < rm->racersTimeOfComplete.size())
            if (auto* time = timeDetails[i].get()) time->text = TimeText(rm->racersTimeOfComplete[i]);
        // The comparison needs the raw name from the finish order; the cell by now holds the shown
        // name with its row number in front.
        if (rm->rank[i] == myPlayerName)
            if (auto* row = rowOf(rankNames[i]))
                if (auto* bg = row->get<eng::Image>()) bg->color = eng::Color::bytes(105, 236, 97, 171);
    }
}

void LevelCompletePage::HomeBtnClicked() { GoToHome(); }
void LevelCompletePage::ContinueBtnClick() { GoToHome(); }

void LevelCompletePage::GoToHome() {
    if (auto* clips = AudioClipManager::Instance()) clips->Play(game::RaceCue::Click);
    if (GameManager::_instance.exists())
        if (auto* l = GameManager::_instance->loading.get()) l->setActive(true);
    invoke(&LevelCompletePage::LoadMainMenu, 3.0);
}

void LevelCompletePage::LoadMainMenu() { eng::engine().loadScene(GameManager::HomeScene()); }

// The advertising service is reached by name: a race started on its own has none, and the race goes
// on without videos then.
void LevelCompletePage::DoubleScore() { AdManagerCall::ShowRewarded(RewardCode::doubleCoins, "double-coins"); }

void LevelCompletePage::twoxcoins() {
    // This is the full reward even if the race paid a third: with a reward of 900, a race that did
    // not count paid 300 and this adds 900.
    CoinWallet::Credit(levelCoins);
    AdManagerCall::SetRewardCode(RewardCode::none);
}

void LevelCompletePage::WatchVideoButtonClick() { AdManagerCall::ShowRewarded(RewardCode::resultCoins, "free-coins"); }

void LevelCompletePage::addvideocoins() {
    CoinWallet::Credit(kFreeVideoCoins);
    AdManagerCall::SetRewardCode(RewardCode::none);
}

void LevelCompletePage::inspect(eng::Inspector& in) {
    in("totalCoinsText", totalCoinsText);
    in("levelRewardTxt", levelRewardTxt);
    in("levelCoins", levelCoins);
    in("myPlayerName", myPlayerName);
    in("completeHelpTxt", completeHelpTxt);
    in("rankNames", rankNames);
    in("timeDetails", timeDetails);
    in("continueBtnTxt", continueBtnTxt);
    in("doubleCoinsButton", doubleCoinsButton);
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<LevelCompletePage>(), true);
}  // namespace
