#include "race/ReplayKeeper.h"

#include <algorithm>

#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/GameInfo.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RaceRequest.h"
#include "race/RaceRunner.h"
#include "race/ReplayFile.h"

namespace {
constexpr const char* kRaceScene = "GameScene";

}  // namespace

ReplayKeeper::ReplayKeeper(eng::App& app, std::optional<std::filesystem::path> extraFile)
    : app_(app), extra_(std::move(extraFile)), recorder_(app.engine(), *eng::Input::current()) {}

ReplayKeeper::~ReplayKeeper() { uninstall(); }

void ReplayKeeper::install() {
    if (installed_) return;
    // The keeper first: at a load it notes the start before the recorder begins.
    app_.engine().addModule(this);
    app_.engine().addModule(&recorder_);
    installed_ = true;
}

void ReplayKeeper::uninstall() {
    if (!installed_) return;
    recorder_.stop();
    app_.engine().removeModule(&recorder_);
    app_.engine().removeModule(this);
    installed_ = false;
}

void ReplayKeeper::noteAutopilot(int stunts) {
    autopilot_ = true;
    stunts_ = stunts;
}

void ReplayKeeper::sceneUnloading() {
    finish();
    // What the next scene starts from, before its set-up draws anything.
    auto& e = app_.engine();
    random_ = e.random().state();
    clock_ = e.time().clock();
    helpSeen_ = eng::Prefs::getString(GameManager::help) == "false";
    keyBindings_ = KeyBindings::encode(KeyBindings::table());
    padBindings_ = PadBindings::encode(PadBindings::table());
    // The screen as it is (a window may have been resized): touches are points on it. Kept inside
    // the sizes a replay file holds.
    screenWidth_ = std::clamp(eng::Screen::width(), 160, 8192);
    screenHeight_ = std::clamp(eng::Screen::height(), 120, 8192);
}

void ReplayKeeper::sceneLoaded() {
    if (app_.engine().sceneName() != kRaceScene) return;
    autopilot_ = false;
    stunts_ = 0;
    recorder_.start();
}

bool ReplayKeeper::finish() {
    if (!recorder_.isRecording()) return !extraFailed_;
    recorder_.stop();
    ReplayFile f;
    f.gameVersion = game::kGameVersion;
    if (app_.config().seed) f.seed = app_.seed();
    f.random = random_;
    f.clock = clock_;
    if (auto* gm = GameManager::_instance.get()) {
        // A replay starts from a built-in level's number: a player's level cannot be raced again from one.
        if (gm->raced() && gm->raced()->ownLevel()) {
            eng::log().debug("a race of a player's level keeps no replay");
            return !extraFailed_;
        }
        f.level = gm->levelNumber;
        // The race as raced (its set-up ran); a race left before that keeps the set-up's bike.
        f.bike = gm->raced() ? gm->raced()->bike : gm->bikeNumber - 1;
        f.mode = gm->PlayVs;
    }
    f.helpSeen = helpSeen_;
    f.keyBindings = keyBindings_;
    f.padBindings = padBindings_;
    f.autopilot = autopilot_;
    f.stunts = stunts_;
    f.ads = app_.config().ads;
    f.screenWidth = screenWidth_;
    f.screenHeight = screenHeight_;
    f.input = recorder_.recording();
    if (RaceManager::_instance.exists()) {
        f.poseHash = RaceRunner::PoseHash();
        for (const auto& racer : RaceManager::_instance->allRacers) {
            const auto* o = racer.get();
            const auto* d = o ? o->get<BikeManDetails>() : nullptr;
            f.racerNames.push_back(ReplayFile::storedName(d ? d->name : std::string()));
        }
    }
    std::string err;
    if (!app_.dataDir().empty() && !f.write(app_.dataDir() / ReplayFile::kLastReplay, err))
        eng::log().error("the last race's replay cannot be kept: {}", err);
    if (extra_ && !f.write(*extra_, err)) {
        eng::log().error("the race's replay cannot be written to {}: {}", extra_->string(), err);
        extraFailed_ = true;
    }
    return !extraFailed_;
}
