#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/LevelListScroller.h"

/// The level selection page: one button per level of the chosen race mode, locked until that mode's
/// counter reaches it; the list scrolls so the newest unlocked levels come into view. `levelNumber` is
/// the level tapped last (from 1); the one whose lobby opened is the menu's choice (RaceChoice).
/// MY LEVELS switches the list to the player's own levels (UserLevels): a NEW LEVEL card and one card
/// per level, raced like a built-in one (always open, paying nothing) or opened in the editor (EDIT).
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
    /// The strip of the player's own levels, and per card (in `myLevelNames` order) its best-time
    /// text and its key in the ghost store (empty for a file that cannot be raced).
    eng::Handle<eng::SceneObject> myLevelsContent;
    std::vector<std::string> myLevelNames;
    std::vector<std::string> myLevelKeys;
    std::vector<eng::Handle<eng::Text>> myLevelBestTimes;
    /// The two tabs over the list, and the scroller of the list shown.
    eng::Handle<eng::Image> levelsTab, myLevelsTab;
    eng::Handle<LevelListScroller> scroller;
    /// The list shows the player's own levels; kept for the run, so a race of one comes back to them.
    static inline bool showingMine = false;
    int moveValue = 1500;
    eng::Handle<eng::SceneObject> multiPlayerConnectingPage;

    void onFirstFrame() override;
    void onActivate() override;

    /// A level button: remembers the level, opens the lobby 0.3 s later when it is unlocked in the
    /// current mode, and asks for an interstitial for any level above 1.
    void SelectLevel(int currentLevel);
    /// The player's level `index` of `myLevelNames`: opens the lobby 0.3 s later, as a built-in level.
    void SelectUserLevel(int index);
    /// EDIT on a player's level card, and the NEW LEVEL card: the editor scene on that level or a new one.
    void EditUserLevel(int index);
    void NewLevel();
    /// The tabs: the built-in levels, or the player's own.
    void ShowLevels();
    void ShowMyLevels();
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

private:
    void showTab(bool mine);
    void openEditor(const std::string& name);
};
