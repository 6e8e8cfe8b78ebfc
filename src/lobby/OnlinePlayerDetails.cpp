/*
 * Plays an opponent's connection as a timed show: the slot waits a random time, then draws a
 * picture and a name from the resources. LoadAllInitially starts one routine for that wait and one
 * for the status text, while onFrame spins the loading image as long as `rotate` is set. The
 * picture step sets `isConnected`, which the lobby waits for, so a missing name list does not hold
 * the slot back.
 */
#include "lobby/OnlinePlayerDetails.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "lobby/ConnectingStatus.h"
#include "lobby/Multiplayerpage.h"

namespace {
// Asset problems are the same for every slot of a lobby: say so once per lobby page, not once per slot.
bool firstReportFor(const Multiplayerpage*& reportedFor) {
    // The pointer is only compared, as a mark of the lobby last reported for. Without a lobby it
    // is null and every call reports.
    const Multiplayerpage* lobby = Multiplayerpage::_instance.get();
    if (reportedFor == lobby && lobby) return false;
    reportedFor = lobby;
    return true;
}
// One mark per problem, so a report about pictures does not silence the one about names.
const Multiplayerpage* g_noPictures = nullptr;
const Multiplayerpage* g_noNameLines = nullptr;
}  // namespace

void OnlinePlayerDetails::onFirstFrame() {
    // Until this is set onActivate starts nothing, so the first showing gets one pair of routines,
    // not two.
    started_ = true;
    LoadAllInitially();
}

void OnlinePlayerDetails::onActivate() {
    // Its routines ended when the lobby closed; the first showing is the first frame's.
    if (started_ && !isConnected) LoadAllInitially();
}

void OnlinePlayerDetails::onFrame() {
    if (rotate) ConnectingStatus::spin(loadingImg.get());
}

void OnlinePlayerDetails::LoadAllInitially() {
    if (auto* p = profilePic.get()) p->object().setActive(false);
    if (auto* l = loadingImg.get()) l->setActive(true);
    // The upper bound is exclusive: whole seconds from 3 to 14.
    int delay = eng::engine().random().range(3, 15);
    startRoutine(LoadLoadingImg(float(delay)));
    if (auto* t = connectingTxt.get()) t->object().setActive(true);
    rotate = true;
    startRoutine(ConnectingEffect(0));
}

eng::Routine OnlinePlayerDetails::LoadLoadingImg(float delay) {
    co_await eng::wait(double(delay));
    if (auto* l = loadingImg.get()) l->setActive(false);
    rotate = false;
    if (auto* p = profilePic.get()) p->object().setActive(true);
    // No wait may come between these two calls: the first marks the slot connected, and the lobby
    // could then ask for the race before the name is set.
    GenerateRandomProfilePics();
    GenerateRandomProfileNames();
}

eng::Routine OnlinePlayerDetails::ConnectingEffect(float /*delay*/) {
    return ConnectingStatus::run(connectingTxt, isConnected, delayToDots, false);
}

void OnlinePlayerDetails::GenerateRandomProfilePics() {
    profilePicArray = eng::engine().resources().loadSprites("aiicons");
    profilePicList = profilePicArray;
    if (profilePicList.empty()) {
        // The slot keeps the picture of its set-up and still counts as connected.
        if (firstReportFor(g_noPictures))
            eng::log().warn("the \"aiicons\" folder has no pictures; opponents keep the default picture");
    } else if (auto* p = profilePic.get()) {
        // The index runs from 0 to size - 1, so the list must not be empty here. Nothing records
        // the draw: two slots can show the same picture.
        int i = eng::engine().random().range(0, int(profilePicList.size()));
        p->sprite = profilePicList[size_t(i)];
    }
    isConnected = true;
}

// For "Ann\r\nBob\n" the carriage return stores Ann and skips its line feed, the last line feed
// stores Bob, and `open` ends false, so there are two lines. Blank lines in between stay as empty
// strings; an empty text gives no lines.
std::vector<std::string> OnlinePlayerDetails::Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // characters (or nothing yet) after the last line break
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

void OnlinePlayerDetails::GenerateRandomProfileNames() {
    auto text = eng::engine().resources().loadText(resourcesNameTxtFile);
    if (!text) {
        eng::log().error(
            "Names not found! Please add a .txt file named 'ainames' with a list of names to /Resources folder.");
        return;
    }
    opponentNames = *text;
    std::vector<std::string> lines = Lines(opponentNames);
    // Line n joins only while the list holds fewer than n names, so a second call adds nothing.
    for (size_t n = 1; n <= lines.size(); ++n)
        if (opponentNamesList.size() < n) opponentNamesList.push_back(lines[n - 1]);
    if (opponentNamesList.empty()) {
        // Nothing to draw from: the slot stays connected without a name, and the race names the rider.
        if (firstReportFor(g_noNameLines))
            eng::log().warn("the names resource '{}' has no lines; the race gives the opponents its own names",
                            resourcesNameTxtFile);
        return;
    }
    int j = eng::engine().random().range(0, int(opponentNamesList.size()));
    if (auto* t = nameTxt.get()) {
        t->text = opponentNamesList[size_t(j)];
        Multiplayerpage::FitName(*t, t->fontSize);
        // Read back after FitName, so the race names the rider with the text the slot shows.
        name = t->text;
    } else {
        name = opponentNamesList[size_t(j)];
    }
}

void OnlinePlayerDetails::inspect(eng::Inspector& in) {
    in("name", name);
    in("profilePic", profilePic);
    in("loadingImg", loadingImg);
    in("connectingTxt", connectingTxt);
    in("nameTxt", nameTxt);
    in("rotate", rotate);
    in.readOnly("profilePicList", eng::Value(int64_t(profilePicList.size())));
    in.readOnly("profilePicArray", eng::Value(int64_t(profilePicArray.size())));
    in("opponentNamesList", opponentNamesList);
    in.readOnly("opponentNames", eng::Value(int64_t(opponentNames.size())));
    in("resourcesNameTxtFile", resourcesNameTxtFile);
    in("isConnected", isConnected);
    in("delayToDots", delayToDots);
}

void OnlinePlayerDetails::describe(eng::TypeBuilder<OnlinePlayerDetails>& t) {
    t.op("LoadAllInitially", &OnlinePlayerDetails::LoadAllInitially);
    t.op("GenerateRandomProfilePics", &OnlinePlayerDetails::GenerateRandomProfilePics);
    t.op("GenerateRandomProfileNames", &OnlinePlayerDetails::GenerateRandomProfileNames);
}
