#include "audio/GameSounds.h"

#include "audio/MusicLoops.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundEffects.h"

namespace game {

namespace {
// A clip whose length is known at once and whose samples are synthesised by `make` the first time
// something reads them: the mixer of a device with sound, a capture, a measurement. A silent run
// (headless, tests) plays, times and loops these clips without ever synthesising them.
eng::AudioClipRef onDemand(const char* name, double seconds, eng::AudioClipRef (*make)()) {
    return eng::makeLazyClip(name, SoundBuffer::kRate, SoundBuffer::framesFor(seconds),
                             [make] { return make()->samples(); });
}
}  // namespace

// Each clip is made once per process, on first use (thread-safe statics), and shared by every scene that
// lists it; its samples wait until they are heard.
eng::AudioClipRef GameSounds::menuMusic() {
    static const eng::AudioClipRef c = onDemand("menuMusic", MusicLoops::kMenuSeconds, &MusicLoops::menu);
    return c;
}
eng::AudioClipRef GameSounds::raceMusic() {
    static const eng::AudioClipRef c = onDemand("raceMusic", MusicLoops::kRaceSeconds, &MusicLoops::race);
    return c;
}
eng::AudioClipRef GameSounds::click() {
    static const eng::AudioClipRef c = onDemand("click", SoundEffects::Seconds::click, &SoundEffects::click);
    return c;
}
eng::AudioClipRef GameSounds::connectChime() {
    static const eng::AudioClipRef c =
        onDemand("connectChime", SoundEffects::Seconds::connectChime, &SoundEffects::connectChime);
    return c;
}
eng::AudioClipRef GameSounds::coinTick() {
    static const eng::AudioClipRef c = onDemand("coinTick", SoundEffects::Seconds::coinTick, &SoundEffects::coinTick);
    return c;
}
eng::AudioClipRef GameSounds::denied() {
    static const eng::AudioClipRef c = onDemand("denied", SoundEffects::Seconds::denied, &SoundEffects::denied);
    return c;
}
eng::AudioClipRef GameSounds::raceWon() {
    static const eng::AudioClipRef c = onDemand("raceWon", SoundEffects::Seconds::raceWon, &SoundEffects::raceWon);
    return c;
}
eng::AudioClipRef GameSounds::raceLost() {
    static const eng::AudioClipRef c = onDemand("raceLost", SoundEffects::Seconds::raceLost, &SoundEffects::raceLost);
    return c;
}
eng::AudioClipRef GameSounds::crash() {
    static const eng::AudioClipRef c = onDemand("crash", SoundEffects::Seconds::crash, &SoundEffects::crash);
    return c;
}
eng::AudioClipRef GameSounds::engineLoop() {
    static const eng::AudioClipRef c = onDemand("engine", SoundEffects::Seconds::engineLoop, &SoundEffects::engineLoop);
    return c;
}

std::vector<eng::AudioClipRef> GameSounds::makeMenuClipList() {
    std::vector<eng::AudioClipRef> list(MenuCue::Denied + 1);
    list[MenuCue::Music] = menuMusic();
    list[MenuCue::Click] = click();
    list[MenuCue::LobbyConnect] = connectChime();
    list[MenuCue::Denied] = denied();
    return list;
}

std::vector<eng::AudioClipRef> GameSounds::makeRaceClipList() {
    std::vector<eng::AudioClipRef> list(RaceCue::Wreck + 1);
    list[RaceCue::Music] = raceMusic();
    list[RaceCue::Click] = click();
    list[RaceCue::CoinTick] = coinTick();
    list[RaceCue::RaceWon] = raceWon();
    list[RaceCue::RaceLost] = raceLost();
    list[RaceCue::Wreck] = crash();
    return list;
}

}  // namespace game
