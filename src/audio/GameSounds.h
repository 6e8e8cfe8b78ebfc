#pragma once
// The game's clips, made once per process on first use (their samples synthesised only when first
// read, so a silent run never pays for them), and the sound cue lists of the two scenes with sound
// cues. Index -> sound:
//
//   index  menu scene ("MenuScene_KTB")      race scene ("GameScene")
//   0      menu music (loop)                 race music (loop; the race set-up plays it itself)
//   1      button click                      button click
//   2      lobby connect chime               coin tick (a coin count rolling up)
//   3      denied (too few coins)            race won
//   4      -                                 race lost
//   5      -                                 wreck crash
//
// The menu list has 4 entries, the race list 6. The engine hum is not a cue: it is for the looping
// sound player. Callers name a cue by MenuCue or RaceCue below, which the lists are built from: the
// race list's 3, 4 and 5 are not the AudioClipManager::InGameSounds names that share their numbers.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

/// The cue indices of the menu scene's list, by what they play.
struct MenuCue {
    static constexpr int Music = 0, Click = 1, LobbyConnect = 2, Denied = 3;
};
/// The cue indices of the race scene's list, by what they play.
struct RaceCue {
    static constexpr int Music = 0, Click = 1, CoinTick = 2, RaceWon = 3, RaceLost = 4, Wreck = 5;
};

class GameSounds {
public:
    static eng::AudioClipRef menuMusic();
    static eng::AudioClipRef raceMusic();
    static eng::AudioClipRef click();
    static eng::AudioClipRef connectChime();
    static eng::AudioClipRef coinTick();
    static eng::AudioClipRef denied();
    static eng::AudioClipRef raceWon();
    static eng::AudioClipRef raceLost();
    static eng::AudioClipRef crash();
    static eng::AudioClipRef engineLoop();

    /// The `Sounds` list for the menu scene's AudioClipManager (table above).
    static std::vector<eng::AudioClipRef> makeMenuClipList();
    /// The `Sounds` list for the race scene's AudioClipManager (table above).
    static std::vector<eng::AudioClipRef> makeRaceClipList();
};

}  // namespace game
