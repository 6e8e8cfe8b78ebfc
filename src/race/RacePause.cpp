#include "race/RacePause.h"

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "bike/DirtBikeController.h"
#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"
#include "bike/PadControls.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RaceRequest.h"

void RacePause::describe(eng::TypeBuilder<RacePause>& t) {
    t.op("Pause", &RacePause::Pause);
    t.op("Resume", &RacePause::Resume);
    t.op("Restart", &RacePause::Restart);
    t.op("Home", &RacePause::Home);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

void RacePause::onCreate() {
    _instance = this;
    if (auto* p = panel.get()) p->setActive(false);
}

void RacePause::onFrame() {
    auto* in = eng::Input::current();
    if (!in) return;
    // A replay's viewer: only the pause keys, read apart from the recorded input they never reach.
    if (in->replayLocked()) {
        bool viewer = false;
        for (const std::string& key : KeyBindings::keys(PadControls::Op::Pause))
            viewer = viewer || (!key.empty() && in->viewerWentDown(key));
        for (const std::string& name : PadBindings::buttons(PadControls::Op::Pause))
            if (auto button = eng::PadNames::button(name)) viewer = viewer || in->viewerPadWentDown(*button);
        viewerToggleDue_ = viewerToggleDue_ || viewer;
    }
    bool toggle = PadControls::wentDown(*in, PadControls::Op::Pause);
    toggle = toggle || KeyBindings::wentDown(*in, PadControls::Op::Pause);
    // A test ride of a level being made: Escape is straight back to where it is made.
    if (const auto* gm = GameManager::_instance.get();
        gm && gm->raced() && gm->raced()->testRide && in->wentDown("Escape")) {
        GameManager::GoHome();
        return;
    }
    if (isPaused) {
        focusPauseDue_ = false;
        // B backs out of the panel as Escape does.
        if (toggle || in->padWentDown(eng::PadButton::B)) Resume();
        return;
    }
    // A focus lost while the race may not pause (the countdown's last moments) pauses it as soon as
    // it may, unless the window has come back by then.
    if (in->lostFocus()) focusPauseDue_ = true;
    if (toggle || focusPauseDue_) Pause();
    if (isPaused || in->hasFocus()) focusPauseDue_ = false;
}

bool RacePause::CanPause() const {
    if (isPaused || !GameManager::_instance.exists() || !RaceManager::_instance.exists()) return false;
    const auto* gm = GameManager::_instance.get();
    auto shown = [](const eng::Handle<eng::SceneObject>& h) { return h.get() && h->activeInHierarchy(); };
    // The help picture is its own wait; the result page and the loading overlay end the race.
    if (shown(gm->helpImg) || shown(gm->raceCompletePage) || shown(gm->loading)) return false;
    if (auto* bike = gm->currentPlayerBike.get())
        if (auto* d = bike->get<DirtBikeController>(); d && d->reachedFinish) return false;
    if (RaceManager::_instance->isRaceStarted) return true;
    const double t = gm->countdownTime();
    return t >= 0 && t < GameManager::kCountdownLength - kCountdownLastSeconds;
}

void RacePause::Pause() {
    if (!CanPause()) return;
    auto& time = eng::engine().time();
    resumeTimeScale = time.timeScale();
    time.setTimeScale(0);
    isPaused = true;
    if (auto* p = panel.get()) p->setActive(true);
    // The card pops in on the real clock: the race's own stands still.
    if (auto* c = card.get())
        eng::Tweens::scaleFrom(*c, {kPopFrom, kPopFrom, 1}, kPopTime,
                               {.ease = eng::Ease::OutBack, .ignoreTimeScale = true, .axes = eng::Axis::XY});
    if (auto* cues = AudioClipManager::Instance()) cues->Play(game::RaceCue::Click);
}

void RacePause::Resume() {
    if (!isPaused) return;
    eng::engine().time().setTimeScale(resumeTimeScale);
    isPaused = false;
    if (auto* c = card.get()) {
        eng::Tweens::stopAll(*c);
        c->setLocalScale({1, 1, 1});
    }
    if (auto* p = panel.get()) p->setActive(false);
    if (auto* cues = AudioClipManager::Instance()) cues->Play(game::RaceCue::Click);
}

void RacePause::ToggleViewerHold() {
    viewerToggleDue_ = false;
    auto show = [this](bool on) {
        for (auto* h : {&restartButton, &homeButton})
            if (auto* o = h->get()) o->setActive(on);
    };
    if (viewerHeld) {
        viewerHeld = false;
        show(true);
        if (viewerPaused_) Resume();
        viewerPaused_ = false;
        return;
    }
    viewerPaused_ = !isPaused;
    if (viewerPaused_) Pause();
    viewerHeld = isPaused;
    if (!viewerHeld) viewerPaused_ = false;
    if (viewerHeld) show(false);
}

void RacePause::Restart() {
    if (!isPaused || !GameManager::_instance.exists()) return;
    if (auto* p = panel.get()) p->setActive(false);
    // Stays paused until the scene goes: Reset puts the time scale back to 1 and reloads.
    GameManager::_instance->Reset();
}

void RacePause::Home() {
    if (!isPaused) return;
    if (auto* p = panel.get()) p->setActive(false);
    GameManager::GoHome();
}

void RacePause::inspect(eng::Inspector& in) {
    in("panel", panel);
    in("card", card);
    in("restartButton", restartButton);
    in("homeButton", homeButton);
    in("isPaused", isPaused);
    in("viewerHeld", viewerHeld);
    in("resumeTimeScale", resumeTimeScale, {0, eng::Time::kMaxScale});
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<RacePause>(), true);
}  // namespace
