#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The level selection page: one button per level of the chosen race mode, locked until that mode's
/// counter reaches it; the list scrolls so the newest unlocked levels come into view. `levelNumber` is
/// the level tapped last (from 1); the one whose lobby opened is the menu's choice (RaceChoice).
class LevelSelectionPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelSelectionPage)
public:
    /// Level button children, by index.
    static constexpr size_t kLockChild = 1, kBadgeChild = 2, kBestTimeChild = 3;

    static inline eng::InstanceRef<LevelSelectionPage> _instance;
    int levelNumber = 0;
    /// One image per level button: element i is level i + 1.
    std::vector<eng::Handle<eng::Image>> levels;
    eng::Handle<eng::Text> totalCoinText;
    eng::Handle<eng::SceneObject> levelsContent;
    int moveValue = 1500;
    eng::Handle<eng::SceneObject> multiPlayerConnectingPage;

    void onFirstFrame() override;
    void onActivate() override;

    /// A level button: remembers the level, opens the lobby 0.3 s later when it is unlocked in the
    /// current mode, and asks for an interstitial for any level above 1.
    void SelectLevel(int currentLevel);
    void OpenMultiplayerConnectingPage();
    /// The lobby is done: the race scene loads 1 s later.
    void LoadIngame();
    void GoToInGame();
    /// `totalCoinText` = the stored balance.
    void UpdateCoinText();
    /// Locks and badges from the current mode's counter, and the scroll toward the newest levels.
    void CheckLevelImages();
    /// Each button's best time of the current mode ("BEST 52.31 S"), empty where none is kept.
    void ShowBestTimes();
    /// The text under a button for a best time.
    static std::string BestTimeText(float seconds);
    void AllImagesScaleOne();

    /// The highest playable level of the chosen race mode.
    static int UnlockedCount();

    /// Where the list scrolls for `unlocked` levels: target x of `levelsContent`, tween time, delay.
    struct Scroll {
        float x, time, delay;
    };
    /// False below 1 unlocked level (no scroll).
    static bool ScrollFor(int unlocked, Scroll& out);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<LevelSelectionPage>& t);
};
