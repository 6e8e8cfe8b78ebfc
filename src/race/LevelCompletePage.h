#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "race/GameManager.h"

/// The race result page, opened after the player's finish. Opening it decides whether the race counts
/// (top half of the field), stores the unlock of the next level and pays the full or a third of the
/// level's reward; it lists the finishers with their times while computer riders keep arriving, and
/// offers the double-coins and free-coins videos. Home and continue both lead to the menu scene.
class LevelCompletePage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelCompletePage)
public:
    static inline eng::InstanceRef<LevelCompletePage> _instance;
    eng::Handle<eng::Text> totalCoinsText;
    eng::Handle<eng::Text> levelRewardTxt;
    /// Set when the page opens; the menu reads and clears it to open on the mode selection page.
    static inline bool isLevelComplete = false;
    int levelCoins = 0;
    std::string myPlayerName;
    eng::Handle<eng::Text> completeHelpTxt;
    /// Name cells of the result table, top row first; each sits in a row object with a background image.
    std::vector<eng::Handle<eng::Text>> rankNames;
    std::vector<eng::Handle<eng::Text>> timeDetails;
    eng::Handle<eng::Text> continueBtnTxt;
    /// The 2X COINS button: hidden when the race pays nothing (a player's own level), as doubling 0
    /// would be a press that does nothing.
    eng::Handle<eng::SceneObject> doubleCoinsButton;

    void onCreate() override;
    /// The opening steps: rows hidden, slide-in after 0.1 s, the reward looked up, the decision made.
    void onActivate() override;
    void onFirstFrame() override;
    /// The result table refresh, after every frame update of the frame.
    void onLateFrame() override;

    /// Decides by the player's position and the mode whether the race counts, then unlocks and pays.
    void CheckPlayerRank();
    /// Raises the mode's highest unlocked level by one, unless an earlier level was replayed.
    void UpdateLevelsUnlock();
    /// Adds `reward` to the stored balance and shows it as the coins just paid.
    void GiveRewards(int reward);
    /// Shows the stored balance and `coins` as the coins just paid.
    void UpdateCoinText(int coins);
    void TweenInNames();
    void HomeBtnClicked();
    void ContinueBtnClick();
    /// Click sound, the loading overlay, and the menu scene 3 s later.
    void GoToHome();
    void LoadMainMenu();
    /// Asks for the double-coins video (reward code 3); does nothing visible without an ad service.
    void DoubleScore();
    /// The double-coins reward: the level's reward once more, whatever the result was.
    void twoxcoins();
    /// Asks for the free-coins video (reward code 2).
    void WatchVideoButtonClick();
    /// The free-coins reward: 2500 coins.
    void addvideocoins();

    /// Whether finishing at `place` (from 1) counts in `mode` (the top half of the field: 1 of 2, 2 of 4,
    /// 3 of 6); never in the one-racer mode.
    static bool RaceCounts(GameManager::playVs mode, int place);
    /// The message shown when a race of `mode` does not count ("" for a mode without one).
    static std::string NeededPositionMessage(int mode);
    /// A name cell as the table shows it: row `i` (from 0) holds "i + 1 . name".
    static std::string RowText(size_t i, const std::string& name);
    /// Whether the decision of the last opening was that the race counts.
    bool raceCounted() const { return counted_; }
    /// A counted race: the player's time becomes the level's record when it is the best (RaceRecords).
    void KeepRecord();
    /// The player's place, from 1; 0 before the player has finished.
    int playerPosition() const;
    /// A finish time as the table shows it: two decimals and " S" (61.237 shows "61.24 S").
    static std::string TimeText(float seconds);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<LevelCompletePage>& t);

private:
    bool counted_ = false;
    int finishEntries() const;
};
