#pragma once
// What a race is asked to be: the race mode, the level, the player's bike and the racers' names. Each
// source builds it in one place: the lobby when it asks for the race, a replay file when it is played
// again, and the race scene's own set-up values (which the command line's development flags fill) for
// a race started without either. The race scene reads it once, as it sets the race up.
#include <optional>
#include <string>
#include <vector>

#include "race/GameManager.h"

struct RaceRequest {
    enum class Source { setUp, menu, replay };

    Source source = Source::setUp;
    GameManager::playVs mode = GameManager::playVs::sixPlayers;
    /// Counting from 1.
    int level = 1;
    /// A level file raced instead of the built-in level `level` (the race scene then races it as the
    /// level after the built-in ones); empty: none.
    std::string levelFile;
    /// A level of the player's own (UserLevels, by name) raced instead of the built-in level `level`,
    /// also as the level after the built-in ones; empty: none. The menu's way to a player's level.
    std::string userLevel;
    /// A test ride of a level being made (the editor's RIDE): the player alone, nothing kept (no ghost,
    /// no best time), and Escape leaves at once for `homeScene`.
    bool testRide = false;
    /// Where HOME, the result page and a test ride's Escape lead; empty: the menu.
    std::string homeScene;
    /// The garage index of the player's bike, counting from 0.
    int bike = 0;
    /// The player's racer name (may be empty: a player who skipped the profile).
    std::string playerName;
    /// Computer rider k is named after entry k; a rider without an entry (or with an empty one) takes
    /// the race's built-in name.
    std::vector<std::string> opponentNames;

    /// The request the next loads of the race scene race, set by the lobby or a replay; nothing for a
    /// race of the scene's own set-up. It stays for a restart of the same race.
    static std::optional<RaceRequest>& pending();

    /// The race scene's own set-up: level and bike counting from 1, as the scene set-up gives them.
    /// The player is named after the stored profile name once the menu has run, else the standalone name.
    static RaceRequest FromSetUp(int levelNumber, int bikeNumber, GameManager::playVs mode);
    /// A recorded race: `racerNames` has the player's name first, then each computer rider's.
    static RaceRequest FromReplay(int level, int bike, GameManager::playVs mode,
                                  const std::vector<std::string>& racerNames);

    /// A level a player made (a file or one of the player's own): it unlocks nothing, is unlocked by
    /// nothing and pays nothing.
    bool ownLevel() const { return !levelFile.empty() || !userLevel.empty(); }

    /// A request from the menu races only what the player may race: a level not unlocked in its mode
    /// becomes the highest unlocked one (a player's own level is always open), a bike not owned the
    /// latest one owned (each said in one log line). `levelCount` and `bikeCount` are the race's lists.
    void KeepToProgress(int levelCount, int bikeCount);
};
