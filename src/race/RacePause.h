#pragma once
#include "engine/core/Behaviour.h"

/// The race's pause. Its keys (KeyBindings: Escape or P unless the player chose others), its pad
/// buttons (PadBindings: Start unless the player chose others) during a race, or the window losing
/// the input focus, holds the race (time scale 0 for everything it
/// moves; the interface's own motion and sounds run in unscaled time) and shows the pause panel: resume,
/// restart, home. Resume (the same keys again, or a pad's B) gives back the time scale the race had, a
/// stunt's slow motion included. Restart and home are the race's own restart and home
/// (`GameManager::Reset`, `GameManager::GoHome`). No pause before the countdown runs, in its last
/// 0.5 s, or once the player has finished; a focus lost then pauses the race once it may, if the window
/// is still without focus.
/// In a replay the viewer's own pause keys hold the playback the same way (the recorded input waits;
/// restart and home are hidden, the recording decides those), and none of the viewer's input reaches
/// the race.
class RacePause : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RacePause)
public:
    static inline eng::InstanceRef<RacePause> _instance;
    /// The countdown's last seconds, in which the race cannot be paused.
    static constexpr double kCountdownLastSeconds = 0.5;

    /// The panel shown while paused (inactive otherwise).
    eng::Handle<eng::SceneObject> panel;
    /// The panel's card, which pops in from kPopFrom of its size in kPopTime seconds of real time.
    eng::Handle<eng::SceneObject> card;
    static constexpr float kPopFrom = 0.85f;
    static constexpr double kPopTime = 0.18;
    bool isPaused = false;
    /// The panel's restart and home buttons, hidden while the viewer of a replay holds it.
    eng::Handle<eng::SceneObject> restartButton, homeButton;
    /// A replay's viewer holds the playback: the race stands still and the player feeds no frame.
    bool viewerHeld = false;
    /// The time scale the race had when it was paused, given back by Resume.
    double resumeTimeScale = 1;

    void onCreate() override;
    /// The pause keys and buttons, a pad's B (resume), and the window's focus.
    void onFrame() override;

    /// Whether the race may be paused now.
    bool CanPause() const;
    /// Holds the race and shows the panel; nothing when the race may not be paused.
    void Pause();
    void Resume();
    /// The race's restart, as its restart button.
    void Restart();
    /// Back to the menu, as the race's home button (its action at once: the dispatcher waits in game
    /// time, which stands still here).
    void Home();

    /// The viewer of a replay pressed a pause key (or pause button) in the last frame.
    bool viewerToggleDue() const { return viewerToggleDue_; }
    /// Holds a replay for its viewer, or lets it go on: called between frames, so no frame of the
    /// recorded race runs with another time scale. The race's own pause, if it is in one, stays.
    void ToggleViewerHold();

    /// The race of this scene is paused now.
    static bool paused() { return _instance.exists() && _instance->isPaused; }

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<RacePause>& t);

private:
    bool focusPauseDue_ = false;  // the focus went while the race could not pause, and is still away
    bool viewerToggleDue_ = false;
    bool viewerPaused_ = false;  // the viewer's hold paused the race (it was not paused already)
};
