/*
 * Fills the level page's cards from stored progress, switches between the built-in strip and the
 * player's own, and carries a tap on to the race scene. Activation rebuilds locks, badges and best
 * times for the race mode held in RaceChoice, so a mode changed on another page shows when this
 * one opens again. A tap stores the choice in RaceChoice and starts a 0.3 s timer;
 * OpenMultiplayerConnectingPage then shows the lobby if this page is still on top. From there
 * LoadIngame and GoToInGame lead, after one more second, to the race.
 */
#include "menu/LevelSelectionPage.h"

#include <cstdio>
#include <string>

#include "ads/AdManager.h"
#include "menu/RaceChoice.h"
#include "audio/AudioClipManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "editor/EditorSession.h"
#include "menu/PageHandler.h"
#include "progress/CoinWallet.h"
#include "progress/LevelUnlocks.h"
#include "race/GameManager.h"
#include "race/GhostStore.h"
#include "ui/RefusalShake.h"

namespace {
constexpr const char* kRaceScene = "GameScene";

void showChild(eng::Image& level, size_t i, bool on) {
    if (auto* c = level.object().child(i)) c->setActive(on);
}
}  // namespace

void LevelSelectionPage::describe(eng::TypeBuilder<LevelSelectionPage>& t) {
    t.op("SelectLevel", &LevelSelectionPage::SelectLevel);
    t.op("OpenMultiplayerConnectingPage", &LevelSelectionPage::OpenMultiplayerConnectingPage);
    t.op("LoadIngame", &LevelSelectionPage::LoadIngame);
    t.op("GoToInGame", &LevelSelectionPage::GoToInGame);
    t.op("UpdateCoinText", &LevelSelectionPage::UpdateCoinText);
    t.op("CheckLevelImages", &LevelSelectionPage::CheckLevelImages);
    t.op("AllImagesScaleOne", &LevelSelectionPage::AllImagesScaleOne);
    t.op("ShowBestTimes", &LevelSelectionPage::ShowBestTimes);
    t.op("SelectUserLevel", &LevelSelectionPage::SelectUserLevel);
    t.op("EditUserLevel", &LevelSelectionPage::EditUserLevel);
    t.op("NewLevel", &LevelSelectionPage::NewLevel);
    t.op("ShowLevels", &LevelSelectionPage::ShowLevels);
    t.op("ShowMyLevels", &LevelSelectionPage::ShowMyLevels);
    t.statics([](eng::Inspector& in) {
        in("_instance", _instance);
        in("showingMine", showingMine);
    });
}

void LevelSelectionPage::inspect(eng::Inspector& in) {
    in("levelNumber", levelNumber);
    in("levels", levels);
    in("totalCoinText", totalCoinText);
    in("levelsContent", levelsContent);
    in("moveValue", moveValue);
    in("multiPlayerConnectingPage", multiPlayerConnectingPage);
    in("myLevelsContent", myLevelsContent);
    in("myLevelNames", myLevelNames);
    in("myLevelKeys", myLevelKeys);
    in("myLevelBestTimes", myLevelBestTimes);
    in("levelsTab", levelsTab);
    in("myLevelsTab", myLevelsTab);
    in("scroller", scroller);
}

// Depends on the racer count chosen now, so the same level can be open in one mode and locked in
// another.
int LevelSelectionPage::UnlockedCount() { return LevelUnlocks::Highest(RaceChoice::Racers()); }

// The limits are tested from the highest down, and the first one reached decides. With 9 levels
// unlocked, 12 fails and 8 passes: the strip goes to x -1688 in 1.5 s after a 1 s delay. On false
// `out` is left untouched.
bool LevelSelectionPage::ScrollFor(int unlocked, Scroll& out) {
    if (unlocked >= 12)
        out = {-2188, 1.5f, 1.5f};
    else if (unlocked >= 8)
        out = {-1688, 1.5f, 1.0f};
    else if (unlocked >= 5)
        out = {-855, 1.5f, 0.5f};
    else if (unlocked >= 1)
        out = {0, 1.0f, 0.1f};
    else
        return false;
    return true;
}

void LevelSelectionPage::onFirstFrame() {
    _instance = this;
    // The callback ignores the values it is handed and reads the balance again, so the text has a
    // single source.
    CoinWallet::Watch(*this, [this](int32_t, int64_t) { UpdateCoinText(); });
    if (auto* lobby = multiPlayerConnectingPage.get()) lobby->setActive(false);
}

void LevelSelectionPage::onActivate() {
    if (PageHandler::_instance.exists()) PageHandler::_instance->pageType = PageHandler::pageTypeEnum::levelselection;
    // Every lock goes on before CheckLevelImages runs, because that method only takes locks off.
    // Without this, cards opened in one mode would stay open after a switch to a mode with a lower
    // counter.
    for (auto& h : levels)
        if (auto* img = h.get()) showChild(*img, kLockChild, true);
    CheckLevelImages();
    // Passing the kept flag back through showTab brings the strips, the scroller and the tab
    // colours in line with it.
    showTab(showingMine);
    ShowBestTimes();
    UpdateCoinText();
    // The cards pop in one after another: card i waits (i + 0.1) * 0.1 s, so the first starts
    // after 0.01 s and the third (i = 2) after 0.21 s, each growing for 0.5 s.
    for (size_t i = 0; i < levels.size(); ++i)
        if (auto* img = levels[i].get())
            eng::Tweens::scaleFrom(
                img->object(), {0, 0, 0}, 0.5,
                {.ease = eng::Ease::OutBack, .delay = (double(i) + 0.1) * 0.1, .axes = eng::Axis::XY});
}

// Badges are cleared on all cards first, then set again on the unlocked ones. Locks are not put
// back here, so a call without onActivate's locking loop can open cards but not close them.
void LevelSelectionPage::CheckLevelImages() {
    for (auto& h : levels)
        if (auto* img = h.get()) showChild(*img, kBadgeChild, false);
    const int unlocked = UnlockedCount();
    // Badges belong to the two-racer mode; in the others they stay hidden even on unlocked cards.
    const bool badges = RaceChoice::mode == ModeSelection::NoOfRacers::two;
    // A counter past the last button opens them all; a negative one none.
    for (int k = 1; k <= unlocked && size_t(k) <= levels.size(); ++k) {
        auto* img = levels[size_t(k - 1)].get();
        if (!img) continue;
        showChild(*img, kLockChild, false);
        if (badges) showChild(*img, kBadgeChild, true);
    }
    Scroll s{};
    // The tween is limited to the X axis, so the zeros for y and z do not move the strip.
    if (auto* content = levelsContent.get(); content && ScrollFor(unlocked, s))
        eng::Tweens::moveTo(*content, {s.x, 0, 0}, s.time,
                            {.ease = eng::Ease::OutBack, .delay = s.delay, .axes = eng::Axis::X});
    // Sets the cards to full size by a timer of its own, whatever scale the pop-in has left them
    // at.
    invoke(&LevelSelectionPage::AllImagesScaleOne, 1.5);
}

// Rounds to two decimals: 52.314 becomes "BEST 52.31 S". A text too long for the buffer is cut
// off, not written past its end.
std::string LevelSelectionPage::BestTimeText(float seconds) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "BEST %.2f S", double(seconds));
    return buf;
}

// Times are looked up by level key and race mode together, so a card's text changes with the mode.
void LevelSelectionPage::ShowBestTimes() {
    const GameManager::playVs mode = RaceChoice::RaceMode();
    for (size_t i = 0; i < levels.size(); ++i) {
        auto* img = levels[i].get();
        auto* label = img && img->object().child(kBestTimeChild) ? img->object().child(kBestTimeChild)->get<eng::Text>()
                                                                 : nullptr;
        if (!label) continue;
        // Keys are built from the level number, which starts at 1, hence i + 1.
        const auto best = GhostStore::bestTime(GhostStore::levelKey(int(i) + 1), mode);
        // With no time stored the text is emptied, otherwise a time from another mode would remain
        // on the card.
        label->text = best ? BestTimeText(*best) : std::string();
    }
    // The two lists are separate, so the loop stops at the shorter one. A card with an empty key
    // keeps the text it has.
    for (size_t i = 0; i < myLevelBestTimes.size() && i < myLevelKeys.size(); ++i) {
        auto* label = myLevelBestTimes[i].get();
        if (!label || myLevelKeys[i].empty()) continue;
        const auto best = GhostStore::bestTime(myLevelKeys[i], mode);
        label->text = best ? BestTimeText(*best) : std::string();
    }
}

void LevelSelectionPage::ShowLevels() { showTab(false); }
void LevelSelectionPage::ShowMyLevels() { showTab(true); }

void LevelSelectionPage::showTab(bool mine) {
    showingMine = mine;
    auto* builtIn = levelsContent.get();
    auto* own = myLevelsContent.get();
    if (builtIn) builtIn->setActive(!mine);
    if (own) own->setActive(mine);
    // The scroller has to be given the strip now shown, or drags and wheel turns would move the
    // hidden one.
    if (auto* s = scroller.get()) s->content = mine ? own : builtIn;
    // The tab shown is lit (the page's teal), the other dimmed.
    const eng::Color lit(0.165f, 0.616f, 0.561f, 1), dim(0.3f, 0.33f, 0.36f, 1);
    if (auto* t = levelsTab.get()) t->color = mine ? dim : lit;
    if (auto* t = myLevelsTab.get()) t->color = mine ? lit : dim;
}

void LevelSelectionPage::SelectUserLevel(int index) {
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
    // Only a listed level whose file could be read; a player's level is never locked.
    if (index < 0 || size_t(index) >= myLevelNames.size() || size_t(index) >= myLevelKeys.size() ||
        myLevelKeys[size_t(index)].empty())
        return;
    // RaceChoice::level keeps its earlier number here; SelectLevel clears this name again, so a
    // built-in choice does not carry along a player's level picked before it.
    RaceChoice::userLevel = myLevelNames[size_t(index)];
    invoke(&LevelSelectionPage::OpenMultiplayerConnectingPage, 0.3);
}

// Unlike SelectUserLevel this does not look at the key, so a level that cannot be raced can still
// be opened in the editor.
void LevelSelectionPage::EditUserLevel(int index) {
    if (index < 0 || size_t(index) >= myLevelNames.size()) return;
    openEditor(myLevelNames[size_t(index)]);
}

void LevelSelectionPage::NewLevel() { openEditor(""); }

void LevelSelectionPage::openEditor(const std::string& name) {
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
    // The request must be in place before the scene change, as it is how this page passes the name
    // on.
    EditorRequest::pending() = EditorRequest{name};
    eng::engine().loadScene(EditorSession::kSceneName);
}

void LevelSelectionPage::AllImagesScaleOne() {
    for (auto& h : levels)
        if (auto* img = h.get()) img->object().setLocalScale({1, 1, 1});
}

void LevelSelectionPage::SelectLevel(int currentLevel) {
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
    // Stored before the checks, so a locked card's number counts too, both for the interstitial
    // below and for ModeSelection, which reads it later.
    levelNumber = currentLevel;
    // Only a level of the list can be raced; anything else would ask the race for a level it lacks.
    const bool listed = currentLevel >= 1 && size_t(currentLevel) <= levels.size();
    // The counter is read at the moment of the tap. At 5, level 5 opens (5 >= 5) and level 6 is
    // refused. The listed test also keeps the index in the refusal branch within `levels`.
    if (listed && UnlockedCount() >= currentLevel) {
        // The lobby races this level, whatever is tapped before it opens.
        RaceChoice::level = currentLevel;
        RaceChoice::userLevel.clear();
        invoke(&LevelSelectionPage::OpenMultiplayerConnectingPage, 0.3);
    } else if (listed) {
        // A locked level refuses without a word: its lock shakes with the denied buzz.
        if (auto* card = levels[size_t(currentLevel - 1)].get())
            if (auto* refusal = card->object().get<RefusalShake>()) refusal->Refuse();
    }
    if (levelNumber > 1)
        if (auto* ads = AdManager::Instance()) ads->ShowInterstitial();
}

// Runs as the timed call of both SelectLevel and SelectUserLevel; by then RaceChoice already holds
// the level, so nothing is passed in.
void LevelSelectionPage::OpenMultiplayerConnectingPage() {
    // The tap was on this page; another page opened since (BACK, the store) keeps the lobby shut.
    if (!PageHandler::IsOnTop(object())) {
        eng::log().debug("level {}: the level list is no longer shown, the lobby stays shut", levelNumber);
        return;
    }
    // The lobby asks for the race (LoadIngame) once every opponent shows as connected.
    if (auto* lobby = multiPlayerConnectingPage.get()) lobby->setActive(true);
}

void LevelSelectionPage::LoadIngame() { invoke(&LevelSelectionPage::GoToInGame, 1); }

void LevelSelectionPage::GoToInGame() {
    // A race loaded from here takes the menu's choices, whichever page the menu scene opened on.
    GameManager::cameFromMenu = true;
    eng::engine().loadScene(kRaceScene);
}

void LevelSelectionPage::UpdateCoinText() {
    if (auto* t = totalCoinText.get()) t->text = std::to_string(CoinWallet::Balance());
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<LevelSelectionPage>(), true);
}  // namespace
