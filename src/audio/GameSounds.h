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
//   5      -                                 wreck crash (the player's at full, computer riders' by distance)
//   6      -                                 countdown beep ("3", "2", "1")
//   7      -                                 countdown "GO"
//   8      -                                 stunt start
//   9      -                                 stunt landed
//   10     -                                 coins counted
//   11     -                                 booster
//   12     -                                 respawn
//   13     -                                 landing thud (louder for a harder landing)
//   14     -                                 award earned (the lobby's connect chime)
//
// The menu list has 4 entries, the race list 15. The engine's loops are not cues: they are for the
// looping sound player. Callers name a cue by MenuCue or RaceCue below, which the lists are built from: the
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
    static constexpr int Music = 0, Click = 1, CoinTick = 2, RaceWon = 3, RaceLost = 4, Wreck = 5, CountBeep = 6,
                         GoBeep = 7, StuntStart = 8, StuntLanded = 9, Coins = 10, Booster = 11, Respawn = 12,
                         Landing = 13, Award = 14;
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
    static eng::AudioClipRef engineIdle();
    static eng::AudioClipRef engineLow();
    static eng::AudioClipRef engineHigh();
    static eng::AudioClipRef countBeep();
    static eng::AudioClipRef goBeep();
    static eng::AudioClipRef stuntStart();
    static eng::AudioClipRef stuntLanded();
    static eng::AudioClipRef coin();
    static eng::AudioClipRef booster();
    static eng::AudioClipRef respawn();
    static eng::AudioClipRef landing();

    /// The `Sounds` list for the menu scene's AudioClipManager (table above).
    static std::vector<eng::AudioClipRef> makeMenuClipList();
    /// The `Sounds` list for the race scene's AudioClipManager (table above).
    static std::vector<eng::AudioClipRef> makeRaceClipList();
};

}  // namespace game
