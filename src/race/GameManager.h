#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct RaceRequest;

/// The race scene's controller: picks the level, the player's bike and the race mode, builds the
/// starting grid of computer riders with their names, icons and gates, registers the racers with the
/// standings keeper and sets the lone rival's skill in the two-racer mode. It runs the countdown that
/// opens the gates and starts the race, and the small in-race actions (stunt button, restart, hiding
/// the HUD, the win and loss sounds).
class GameManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(GameManager)
public:
    enum class playVs { onePlayer, twoPlayers, fourPlayers, sixPlayers };

    static inline eng::InstanceRef<GameManager> _instance;
    /// The player's racer name in a race started without the menu (no stored player name to use).
    static constexpr const char* kStandaloneRacerName = "Varok";
    eng::Handle<eng::SceneObject> raceCompletePage;
    eng::Handle<eng::Button> stuntBtn;
    std::vector<eng::Handle<eng::SceneObject>> playerBikes;
    std::vector<eng::Handle<eng::SceneObject>> aiBikes;  // templates, never racing themselves
    std::vector<eng::Handle<eng::SceneObject>> levels;
    int levelNumber = 1;
    /// From the menu the garage index (from 0); standalone the scene set-up value (from 1). The race
    /// itself goes by `raced()->bike`, which always counts from 0.
    int bikeNumber = 1;
    eng::Handle<eng::SceneObject> myLevel;
    eng::Handle<eng::SceneObject> currentPlayerBike;
    eng::Handle<eng::Text> raceCountDownTxt;
    eng::Handle<eng::SceneObject> raceCountDownPopup;
    std::vector<int> levelReward;
    eng::Handle<eng::SceneObject> loading;
    eng::Handle<eng::SceneObject> desertTheme, greenTheme, snowTheme;
    eng::Handle<eng::SceneObject> snowParticleEffect;
    eng::Handle<eng::SceneObject> startStand;
    std::vector<eng::Handle<eng::SceneObject>> startStandList;
    static inline bool cameFromMenu = false;
    eng::Handle<eng::SceneObject> topBarUI;
    eng::Handle<eng::SceneObject> fireEffect;
    eng::Handle<eng::SceneObject> resettingImg;
    eng::Handle<eng::SceneObject> helpImg;
    playVs PlayVs = playVs::sixPlayers;
    eng::AudioClipRef playBgSound;
    eng::Handle<eng::AudioSource> playBg;
    static inline const std::string help = "help";
    bool isInsertedAleardy = false;
    float textSize = 5;
    std::vector<int> easycontrollsarray{1, 2, 3};
    std::vector<int> mediumcontrollsarray{4, 5, 6};
    std::vector<int> hardcontrollsarray{7, 8, 9, 10};

    void onCreate() override;
    void onFirstFrame() override;
    /// Desktop keys: while the help card is shown Enter or Space presses its continue button; after it,
    /// Space or a pad's X presses the stunt button while that is shown (not while the race is paused).
    void onFrame() override;

    /// The countdown "3", "2", "1", "GO": opens the gates and starts the race 5.3 s (game time) after it
    /// starts. Start it once per race with startRoutine; `waitTime` is not used.
    eng::Routine RaceCountDown(float waitTime);
    /// Game time from the countdown's start to the race's start.
    static constexpr double kCountdownLength = 5.3;
    /// Game time since the countdown started, or -1 before it has.
    double countdownTime() const;
    /// The help picture's continue button: shows the countdown, starts it, hides the help and
    /// remembers that the help has been seen.
    void HelpContinueClick();
    /// The stunt button: a random stunt of the player's bike.
    void PerformStunts();
    /// Restarts the race with the same choices by loading the race scene again.
    void Reset();
    /// Back to the menu scene at once (the race's home): the loading overlay when a race is up, and
    /// the normal time scale.
    static void GoHome();
    /// The scene HOME leads to: the menu, or the one the pending request names (a test ride's editor).
    static std::string HomeScene();
    /// Moves the stunt button and the top bar out of view (they stay active).
    void HideIngameUI();
    /// Stops the race music and plays the race-won cue; nothing when there is no race music.
    void PlayRaceWinSound();
    /// Stops the race music when there is one and plays the race-lost cue.
    void PlayRaceLooseSound();
    /// A race is never failed while it runs: this does nothing.
    void ShowLevelFail();

    void SetLevelsAndBikes();
    void GenerateAiBike();
    void InsertPlayerRankImage();
    void Set2PlayerDifficulty();
    void HideEnvironment();
    void EnableEnvironment();

    /// The race as it is raced: taken once at set-up (see RaceRequest) and kept to what the player may
    /// race. Nothing before the first frame.
    const RaceRequest* raced() const { return raced_.get(); }
    /// Takes `request` (the lobby's or a replay's) for this race in place of the scene's set-up values:
    /// sets the mode, level and bike fields from it. Called by the scene set-up.
    void TakeRequest(const RaceRequest& request);

    /// The number of computer riders of a mode: 0, 1, 3 or 5.
    static int RiderCount(playVs mode);
    /// The number of racers of a mode, the player included: 1, 2, 4 or 6.
    static int Racers(playVs mode) { return RiderCount(mode) + 1; }

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<GameManager>& t);

private:
    /// Sets the countdown text and grows it to `textSize` from the scale it has now.
    void growCountdown(const std::string& label);
    /// Sets the countdown text and grows it from scale 1 to `textSize` after 0.1 s.
    void popCountdown(const std::string& label);
    /// Shows the countdown text at full alpha and fades it out over 1 s of real time.
    void fadeCountdown();
    double countdownStart_ = -1;
    std::shared_ptr<RaceRequest> raced_;
};
ENGINE_ENUM_NAMES(GameManager::playVs, "onePlayer", "twoPlayers", "fourPlayers", "sixPlayers")
