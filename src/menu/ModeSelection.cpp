/*
 * Turns a press on a mode button into the run's racer count and opens the garage. The three
 * buttons share `choose` and differ in the count and in the condition for an interstitial.
 */
#include "menu/ModeSelection.h"

#include "audio/AudioClipManager.h"
#include "engine/prefs/Prefs.h"
#include "ads/AdManagerCall.h"
#include "menu/LevelSelectionPage.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/RaceChoice.h"

namespace {
// The level chosen earlier in this run: the level selection page's reference outlives its scene.
bool chosenLevelAboveOne() {
    // The reference is tested before it is followed, as the level page may not have existed yet.
    // With no level tapped the number is 0, which gives false, as level 1 does.
    return LevelSelectionPage::_instance.get() && LevelSelectionPage::_instance->levelNumber > 1;
}
}  // namespace

void ModeSelection::choose(NoOfRacers n, bool interstitial) {
    noOfRacers = n;
    // Stored before the next page opens, so a page that reads the mode on activation finds the new
    // one.
    RaceChoice::mode = n;
    if (PageHandler::_instance.exists()) PageHandler::_instance->open(MenuPageNames::upgrade);
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
    if (interstitial) AdManagerCall::Call("ShowInterstitial");
}

void ModeSelection::TwoPlayers() { choose(NoOfRacers::two, eng::Prefs::getInt("Session") == 2); }
void ModeSelection::FourPlayers() { choose(NoOfRacers::four, chosenLevelAboveOne()); }
void ModeSelection::SixPlayers() { choose(NoOfRacers::six, chosenLevelAboveOne()); }

void ModeSelection::inspect(eng::Inspector& in) { in("noOfRacers", noOfRacers); }

void ModeSelection::describe(eng::TypeBuilder<ModeSelection>& t) {
    t.op("TwoPlayers", &ModeSelection::TwoPlayers);
    t.op("FourPlayers", &ModeSelection::FourPlayers);
    t.op("SixPlayers", &ModeSelection::SixPlayers);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}
