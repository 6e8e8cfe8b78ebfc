/*
 * Runs the lobby from the player's arrival to the request for the race. Activation fills the
 * player's slot, shows one slot per opponent and starts a two-second timer; when it fires,
 * StopLoadingImg marks the player connected and collects the opponents into `ais`. A check
 * repeated every second does nothing while `ais` is empty, then waits until the opponents taking
 * part are connected, stores the race request and calls LoadIngame. Leave resets the player's
 * side, but only before that point.
 */
#include "lobby/Multiplayerpage.h"

#include <algorithm>

#include "audio/AudioClipManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextCache.h"
#include "engine/ui/UIRect.h"
#include "lobby/AvatarSelection.h"
#include "lobby/ConnectingStatus.h"
#include "menu/LevelSelectionPage.h"
#include "menu/RaceChoice.h"
#include "race/BikeManDetails.h"
#include "race/RaceRequest.h"

// The player is one of the racers, so six racers mean five opponents.
int Multiplayerpage::OpponentCount() { return RaceChoice::Racers() - 1; }

RaceRequest Multiplayerpage::Request() const {
    RaceRequest r;
    r.source = RaceRequest::Source::menu;
    r.mode = RaceChoice::RaceMode();
    r.level = RaceChoice::level;
    r.userLevel = RaceChoice::userLevel;
    r.bike = RaceChoice::bike;
    r.playerName = eng::Prefs::getString("playername");
    // The smaller count keeps the index inside `ais`, which is empty until StopLoadingImg has run.
    // An entry whose object is gone still adds an empty name, so later names keep their positions.
    const size_t taking = std::min(size_t(OpponentCount()), ais.size());
    for (size_t i = 0; i < taking; ++i) r.opponentNames.push_back(ais[i] ? ais[i]->name : std::string());
    return r;
}

// Shrinks the font so that the name fits its rectangle's width. The size is first put back to
// baseSize, which also stands when there is no rectangle, text or usable size.
void Multiplayerpage::FitName(eng::Text& nameText, float baseSize) {
    nameText.fontSize = baseSize;
    const eng::UIRect* rect = nameText.object().get<eng::UIRect>();
    if (!rect || nameText.text.empty() || baseSize <= 0) return;
    int px = eng::TextCache::renderSize(baseSize);
    if (px <= 0) return;
    // The text is measured at the pixel size it is rendered with, then scaled back to baseSize:
    // 500 wide at 50 pixels is 400 at size 40. In a rectangle 300 wide that gives a font size of
    // 30; the result never drops below 10.
    float width = float(eng::TextCache::shared().measure(nameText.text, px, nameText.bold).x) * baseSize / float(px);
    if (width > rect->size.x) nameText.fontSize = std::max(10.0f, baseSize * rect->size.x / width);
}

void Multiplayerpage::onActivate() {
    if (auto* img = playerImage.get()) {
        const AvatarSelection* profile = AvatarSelection::instance.get();
        const eng::Image* chosen = profile ? profile->myImage.get() : nullptr;
        if (chosen)
            img->sprite = chosen->sprite;
        else
            eng::log().info("no avatar chosen; the player's slot shows the default picture");
    }
    if (auto* t = playerName.get()) {
        t->text = BikeManDetails::ShownName(eng::Prefs::getString("playername"));
        FitName(*t, t->fontSize);
    }

    const int shown = OpponentCount();
    // The popup's x depends on the number of opponents: 0 for five, 200 for three and 370 for any
    // other count. Its y and z are kept.
    const float x = shown == 5 ? 0.0f : shown == 3 ? 200.0f : 370.0f;
    if (auto* p = popup.get()) {
        glm::vec3 lp = p->localPosition();
        p->setLocalPosition({x, lp.y, lp.z});
    }
    if (auto* img = playerImage.get()) img->object().setActive(true);
    if (auto* l = playerLoadingImg.get()) l->setActive(true);
    // Slots beyond the count are switched off as well as the others on: with three opponents,
    // slots 0 to 2 show. StopLoadingImg relies on this when it searches for opponents.
    for (size_t i = 0; i < aiIcons.size(); ++i)
        if (auto* slot = aiIcons[i].get()) slot->setActive(int(i) < shown);

    startRoutine(ConnectingEffect(0));
    rotate = true;
    // This call sets isConnected, which the text routine started above is watching in order to
    // leave its dots.
    invoke(&Multiplayerpage::StopLoadingImg, 2.0);
}

void Multiplayerpage::onFirstFrame() { invokeRepeating(&Multiplayerpage::CheckPlayersConnectivity, 0.0, 1.0); }

void Multiplayerpage::onFrame() {
    if (rotate) ConnectingStatus::spin(playerLoadingImg.get());
}

eng::Routine Multiplayerpage::ConnectingEffect(float /*delay*/) {
    // The fields are passed by reference, so the running routine sees isConnected change when
    // StopLoadingImg sets it.
    return ConnectingStatus::run(playerConnectingTxt, isConnected, delayToDots, true);
}

void Multiplayerpage::StopLoadingImg() {
    isConnected = true;
    if (auto* l = playerLoadingImg.get()) l->setActive(false);
    // Only the slots of the race mode are active, so the search finds exactly the opponents taking
    // part, in the order they are shown.
    onlinePlayers.clear();
    for (auto* slot : eng::engine().world().findAllOfType<OnlinePlayerDetails>()) onlinePlayers.emplace_back(slot);
    // Filling `ais` is what lets the repeated check get past its first line.
    ais = onlinePlayers;
}

void Multiplayerpage::CheckPlayersConnectivity() {
    if (ais.empty()) return;
    const size_t taking = std::min(size_t(OpponentCount()), ais.size());
    // One opponent missing or still connecting ends this tick, and the next one looks again from
    // the start.
    for (size_t i = 0; i < taking; ++i)
        if (!ais[i] || !ais[i]->isConnected) return;
    // Remembers whether an earlier tick already asked, so that a failing start is logged once and
    // not every second.
    const bool askedBefore = canStartGame;
    // From here on Leave refuses to close the lobby, and the back button is disabled to match.
    canStartGame = true;
    if (auto* back = backButton.get()) back->interactable = false;
    // The race takes the field as it stands now, with the menu's choices.
    RaceRequest::pending() = Request();
    // Every tick from now on finds the same state and asks again; the scene change ends the ticks.
    LevelSelectionPage* levels = LevelSelectionPage::_instance.get();
    // The instance is tested before the call through its pointer, and a false result from the call
    // counts as a failure too.
    if ((!LevelSelectionPage::_instance.exists() || !levels->call("LoadIngame")) && !askedBefore)
        eng::log().error("the lobby cannot start the race: no level selection page with LoadIngame");
}

// Closes the lobby unless the race has been asked for. The pending StopLoadingImg has to be
// cancelled, or within two seconds it would mark the player connected and fill `ais` again after
// the reset.
void Multiplayerpage::Leave() {
    if (canStartGame) return;
    if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Button);
    // The player's connection starts over on the next visit; the opponents keep what they have and
    // the ones still connecting go on when the lobby shows again.
    cancelInvoke("StopLoadingImg");
    isConnected = false;
    rotate = false;
    // With `ais` empty the connectivity check is idle again until the next visit's timer collects
    // the opponents.
    ais.clear();
    onlinePlayers.clear();
    object().setActive(false);
}

void Multiplayerpage::inspect(eng::Inspector& in) {
    in("playerImage", playerImage);
    in("playerName", playerName);
    in("playerConnectingTxt", playerConnectingTxt);
    in("playerLoadingImg", playerLoadingImg);
    in("popup", popup);
    in("aiIcons", aiIcons);
    in("aiNames", aiNames);
    in("isConnected", isConnected);
    in("ais", ais);
    in("connectedPlayers", connectedPlayers);
    in("delayToDots", delayToDots);
    in("canStartGame", canStartGame);
    in("rotate", rotate);
    in("onlinePlayers", onlinePlayers);
    in("backButton", backButton);
}

void Multiplayerpage::describe(eng::TypeBuilder<Multiplayerpage>& t) {
    // Leave cancels the timer by this same string, so a rename has to cover both places.
    t.op("StopLoadingImg", &Multiplayerpage::StopLoadingImg);
    t.op("CheckPlayersConnectivity", &Multiplayerpage::CheckPlayersConnectivity);
    t.op("Leave", &Multiplayerpage::Leave);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<Multiplayerpage>(), true);
}  // namespace
