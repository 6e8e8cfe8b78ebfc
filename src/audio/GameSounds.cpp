/*
 * Joins the synthesis code to the scenes that play its clips. A getter runs the matching
 * MusicLoops or SoundEffects builder on its first call, so that call bears the whole synthesis
 * cost, and later calls return the stored reference. The list builders go through the same
 * getters, so building a list synthesises whichever of its clips do not exist yet.
 */
#include "audio/GameSounds.h"

#include "audio/MusicLoops.h"
#include "audio/SoundEffects.h"

namespace game {

// Each clip is made once, on first use (thread-safe statics), and shared by every scene that lists it.
eng::AudioClipRef GameSounds::menuMusic() {
    static const eng::AudioClipRef c = MusicLoops::menu();
    return c;
}
eng::AudioClipRef GameSounds::raceMusic() {
    static const eng::AudioClipRef c = MusicLoops::race();
    return c;
}
eng::AudioClipRef GameSounds::click() {
    static const eng::AudioClipRef c = SoundEffects::click();
    return c;
}
eng::AudioClipRef GameSounds::connectChime() {
    static const eng::AudioClipRef c = SoundEffects::connectChime();
    return c;
}
eng::AudioClipRef GameSounds::raceWon() {
    static const eng::AudioClipRef c = SoundEffects::raceWon();
    return c;
}
eng::AudioClipRef GameSounds::raceLost() {
    static const eng::AudioClipRef c = SoundEffects::raceLost();
    return c;
}
eng::AudioClipRef GameSounds::crash() {
    static const eng::AudioClipRef c = SoundEffects::crash();
    return c;
}
eng::AudioClipRef GameSounds::engineLoop() {
    static const eng::AudioClipRef c = SoundEffects::engineLoop();
    return c;
}

std::vector<eng::AudioClipRef> GameSounds::makeMenuClipList() {
    // Sized from the highest cue, 2 + 1 = 3 entries. A cue numbered above LobbyConnect must raise
    // this bound, or its write below lands past the end.
    std::vector<eng::AudioClipRef> list(MenuCue::LobbyConnect + 1);
    list[MenuCue::Music] = menuMusic();
    list[MenuCue::Click] = click();
    list[MenuCue::LobbyConnect] = connectChime();
    return list;
}

std::vector<eng::AudioClipRef> GameSounds::makeRaceClipList() {
    std::vector<eng::AudioClipRef> list(RaceCue::Wreck + 1);  // entry 2 stays empty
    list[RaceCue::Music] = raceMusic();
    list[RaceCue::Click] = click();
    list[RaceCue::RaceWon] = raceWon();
    list[RaceCue::RaceLost] = raceLost();
    list[RaceCue::Wreck] = crash();
    return list;
}

}  // namespace game
