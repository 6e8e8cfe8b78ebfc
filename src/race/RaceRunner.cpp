#include "race/RaceRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <thread>

#include "bike/DirtBikeController.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "progress/CoinWallet.h"
#include "progress/GameEnum.h"
#include "progress/LevelUnlocks.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"
#include "race/RacePause.h"
#include "race/RaceStartOptions.h"

namespace {
constexpr const char* kHelpContinue = "Canvas/HelpImg/Card/ContinueButton";
// A frame's length while the viewer holds a replay (the recorded lengths wait for the playback).
constexpr double kViewerHeldFrame = 1.0 / 60;

// Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
double hundredths(double v) { return std::round(v * 100.0) / 100.0; }

std::string racerName(const eng::Handle<eng::SceneObject>& racer) {
    auto* o = racer.get();
    auto* d = o ? o->get<BikeManDetails>() : nullptr;
    return d ? d->name : std::string();
}

bool hasFinished(const RaceManager& rm, const std::string& name) {
    return std::find(rm.rank.begin(), rm.rank.end(), name) != rm.rank.end();
}

// Hears the race scene go (a replayed race that went home or restarted) while its racers still exist.
class SceneLeaving : public eng::Module {
public:
    explicit SceneLeaving(std::function<void()> then) : then_(std::move(then)) {}
    eng::ModuleSlot slot() const override { return eng::ModuleSlot::Input; }
    void sceneUnloading() override {
        if (then_) std::exchange(then_, {})();
    }

private:
    std::function<void()> then_;
};

// Keeps a module in the engine for as long as it lives: no early return leaves a dangling one behind.
struct ModuleScope {
    eng::Engine& engine;
    eng::Module* module;
    ModuleScope(eng::Engine& e, eng::Module* m) : engine(e), module(m) {
        if (module) engine.addModule(module);
    }
    ~ModuleScope() {
        if (module) engine.removeModule(module);
    }
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;
};
}  // namespace

std::string RaceRunner::PoseHash() {
    // FNV-1a over the floats' bytes: the same floats give the same digits on every run.
    eng::Fnv1a f;
    if (RaceManager::_instance.exists())
        for (auto& racer : RaceManager::_instance->allRacers) {
            auto* o = racer.get();
            if (!o) continue;
            std::vector<eng::RigidBody2D*> bodies;
            o->getAllInChildren<eng::RigidBody2D>(bodies, true);
            for (auto* b : bodies) {
                glm::vec2 p = b->position(), v = b->velocity();
                for (float x : {p.x, p.y, b->rotation(), v.x, v.y, b->angularVelocity()}) f.add(x);
            }
        }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(f.value));
    return buf;
}

bool RaceRunner::raceDone(double gameTime) const {
    if (gameTime >= opt_.timeLimit) return true;
    if (!RaceManager::_instance.exists()) return true;
    const auto& rm = *RaceManager::_instance.get();
    // EndRace can clear the started flag, so a finish order with an entry also proves that the
    // race has begun.
    if (!rm.isRaceStarted && rm.rank.empty()) return false;
    // Index 0 is the player, who may stand still for the whole run, so only the others are waited
    // for here.
    for (size_t i = 1; i < rm.allRacers.size(); ++i)
        if (!hasFinished(rm, racerName(rm.allRacers[i]))) return false;
    // With the autopilot the player rides too: wait for the player's result page as well.
    return !opt_.autopilot || pageOpened_;
}

bool RaceRunner::run(nlohmann::json& result, std::string& error) {
    auto& engine = app_.engine();
    auto& driver = app_.driver();
    auto& race = raceStartOptions();
    race.mode = opt_.mode;
    race.level = opt_.level;
    race.bike = opt_.bike;
    race.levelFile = opt_.levelFile;
    // A player reaches a race through the menu, which writes the first-run coin balance; a standalone
    // race writes the one it reports, and only when it is absent. An unwritten level counter reads as
    // its first-run value wherever it is read, so the race needs none written.
    if (!eng::Prefs::hasKey(GameEnum::totalCoins)) eng::Prefs::setInt(GameEnum::totalCoins, 0);
    coinsBefore_ = CoinWallet::Balance();

    wall0_ = std::chrono::steady_clock::now();
    if (!driver.load("GameScene", error)) return false;
    if (!engine.sceneError().empty()) return error = engine.sceneError(), false;
    t0_ = engine.time().time();
    RaceAutopilot pilot(driver, opt_.rider, !opt_.check);
    bool helpPressed = false;
    startedByRunner_ = false;
    // A replay feeds the recorded input, frame by frame, and the runner itself touches nothing.
    std::unique_ptr<eng::InputPlayer> player;
    if (opt_.replay) {
        if (!eng::Input::current()) return error = "a replay needs the input module", false;
        player = std::make_unique<eng::InputPlayer>(engine, *eng::Input::current(), *opt_.replay);
    }
    const ModuleScope playing(engine, player.get());
    // A recorded race may end by leaving the scene (home, restart): its result is taken as it goes.
    std::optional<nlohmann::json> left;
    SceneLeaving leaving([&] { left = describe(); });
    const ModuleScope watching(engine, player ? &leaving : nullptr);
    const bool riding = opt_.autopilot && !player;
    double gameTime = 0;
    // A replay plays every recorded frame: a race watched in a window went on to its result page.
    while ((player || !raceDone(gameTime)) && !engine.quitRequested()) {
        if (player) {
            // The viewer's hold takes effect between frames; held, the frames run on the real clock
            // with the race still, and the recording waits where it was.
            RacePause* pause = RacePause::_instance.exists() ? RacePause::_instance.get() : nullptr;
            if (pause && pause->viewerToggleDue()) pause->ToggleViewerHold();
            double dt = kViewerHeldFrame;
            if (!(pause && pause->viewerHeld) && !player->next(dt)) break;  // the recorded race ended here
            const auto frameStart = std::chrono::steady_clock::now();
            app_.frame(dt);
            if (opt_.paced) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(dt));
            if (left) break;
        } else {
            driver.frames(1);
        }
        gameTime = engine.time().time() - t0_;
        if (!engine.sceneError().empty()) return error = engine.sceneError(), false;
        if (!GameManager::_instance.exists() || !RaceManager::_instance.exists())
            return error = "the race scene has no race controller", false;
        auto* gm = GameManager::_instance.get();
        auto* rm = RaceManager::_instance.get();
        // The help page: press its continue button, as a player does before the first race.
        if (!player && !helpPressed && gm->helpImg && gm->helpImg->activeInHierarchy()) {
            std::string err;
            if (driver.tap(kHelpContinue, err)) helpPressed = true;
        }
        if (!player && !rm->isRaceStarted && rm->rank.empty() && !startedByRunner_ && gameTime >= opt_.startDeadline) {
            eng::log().warn("the race flow had not started the race after {} s; the runner starts it",
                            opt_.startDeadline);
            rm->StartRace();
            startedByRunner_ = true;
        }
        if (gm->raceCompletePage && gm->raceCompletePage->activeInHierarchy()) pageOpened_ = true;
        if (riding && rm->isRaceStarted) pilot.step();
        if (opt_.check && rm->isRaceStarted && !pageOpened_ && stuck(gameTime)) break;
    }
    if (riding) pilot.releaseAll();
    if (player) {
        diverged_ = player->diverged();
        firstMismatch_ = player->firstMismatch();
    }
    stunts_ = pilot.stunts();
    result = left ? *left : describe();
    if (player) result["stunts"] = opt_.recordedStunts;
    if (opt_.check) result = describeCheck(result);
    return true;
}

namespace {
// The x of the player's bike (its furthest body), or nothing before the race has one.
std::optional<double> playerX() {
    if (!RaceManager::_instance.exists() || RaceManager::_instance->allRacers.empty()) return std::nullopt;
    auto* o = RaceManager::_instance->allRacers.front().get();
    if (!o) return std::nullopt;
    std::vector<eng::RigidBody2D*> bodies;
    o->getAllInChildren<eng::RigidBody2D>(bodies, true);
    std::optional<double> x;
    for (auto* b : bodies) x = std::max(x.value_or(-1e9), double(b->position().x));
    return x;
}
}  // namespace

bool RaceRunner::stuck(double gameTime) {
    const auto x = playerX();
    if (!x) return false;
    // Rocking on the spot does not count: ground is gained a metre at a time.
    if (*x > furthest_ + 1.0) {
        furthest_ = *x;
        gainedAt_ = gameTime;
    }
    stuck_ = gameTime - gainedAt_ > opt_.stuckAfter;
    return stuck_;
}

nlohmann::json RaceRunner::describeCheck(const nlohmann::json& race) const {
    nlohmann::json check = nlohmann::json::object();
    check["levelFile"] = opt_.levelFile;
    std::optional<double> par;
    for (const auto& entry : race["finishOrder"])
        if (entry["name"] == race["player"]) par = entry["time"].get<double>();
    check["finishable"] = par.has_value();
    check["par"] = par ? nlohmann::json(*par) : nlohmann::json(nullptr);
    if (par) {
        check["stuckAt"] = nullptr;
        check["why"] = nullptr;
    } else {
        check["stuckAt"] = hundredths(std::max(0.0, furthest_));
        check["why"] = stuck_ ? "the rider gained no ground for " + std::to_string(int(opt_.stuckAfter)) + " s"
                              : "the race's time limit ran out";
    }
    check["gameTime"] = race["gameTime"];
    return check;
}

nlohmann::json RaceRunner::describe() const {
    const auto* rm = RaceManager::_instance.get();
    const auto* gm = GameManager::_instance.get();
    const std::string me = rm && !rm->allRacers.empty() ? racerName(rm->allRacers.front()) : std::string();
    nlohmann::json order = nlohmann::json::array();
    int place = 0;
    if (rm)
        for (size_t i = 0; i < rm->rank.size(); ++i) {
            const float t = i < rm->racersTimeOfComplete.size() ? rm->racersTimeOfComplete[i] : 0.0f;
            order.push_back({{"name", rm->rank[i]}, {"time", hundredths(t)}});
            if (place == 0 && rm->rank[i] == me) place = int(i) + 1;
        }
    nlohmann::json result = nlohmann::json::object();
    result["level"] = gm ? gm->levelNumber : opt_.level;
    if (!opt_.levelFile.empty()) result["levelFile"] = opt_.levelFile;
    result["mode"] = raceModeName(opt_.mode);
    result["bike"] = opt_.bike;
    result["seed"] = app_.config().seed ? nlohmann::json(*app_.config().seed) : nlohmann::json(nullptr);
    result["autopilot"] = opt_.autopilot;
    result["player"] = me;
    result["finishOrder"] = order;
    result["playerRank"] = place ? nlohmann::json(place) : nlohmann::json(nullptr);
    result["counted"] = place > 0 && LevelCompletePage::RaceCounts(opt_.mode, place);
    result["resultPageOpened"] = pageOpened_;
    result["coinsPaid"] = int64_t(CoinWallet::Balance()) - int64_t(coinsBefore_);
    result["totalCoins"] = CoinWallet::Balance();
    const int racers = GameManager::Racers(opt_.mode);
    result["levelUnlocked"] =
        LevelUnlocks::Key(racers) ? nlohmann::json(LevelUnlocks::Highest(racers)) : nlohmann::json(nullptr);
    if (rm && !rm->allRacers.empty())
        if (auto* o = rm->allRacers.front().get())
            if (auto* d = o->get<BikeManDetails>()) result["playerDistanceToFinish"] = hundredths(d->distance);
    result["raceStartedByRunner"] = startedByRunner_;
    result["stunts"] = stunts_;
    result["gameTime"] = hundredths(app_.engine().time().time() - t0_);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0_).count();
    result["wallTime"] = std::round(wall * 1000.0) / 1000.0;
    result["poseHash"] = PoseHash();
    return result;
}
