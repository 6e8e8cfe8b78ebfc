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
// The clip `Make` makes, made on demand, once per process (one static per maker).
template <eng::AudioClipRef (*Make)()>
eng::AudioClipRef once(const char* name, double seconds) {
    static const eng::AudioClipRef c = onDemand(name, seconds, Make);
    return c;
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
eng::AudioClipRef GameSounds::click() { return once<&SoundEffects::click>("click", SoundEffects::Seconds::click); }
eng::AudioClipRef GameSounds::connectChime() {
    return once<&SoundEffects::connectChime>("connectChime", SoundEffects::Seconds::connectChime);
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
    return once<&SoundEffects::raceWon>("raceWon", SoundEffects::Seconds::raceWon);
}
eng::AudioClipRef GameSounds::raceLost() {
    return once<&SoundEffects::raceLost>("raceLost", SoundEffects::Seconds::raceLost);
}
eng::AudioClipRef GameSounds::crash() { return once<&SoundEffects::crash>("crash", SoundEffects::Seconds::crash); }
eng::AudioClipRef GameSounds::engineIdle() {
    return once<&SoundEffects::engineIdle>("engineIdle", SoundEffects::Seconds::engineLoop);
}
eng::AudioClipRef GameSounds::engineLow() {
    return once<&SoundEffects::engineLow>("engineLow", SoundEffects::Seconds::engineLoop);
}
eng::AudioClipRef GameSounds::engineHigh() {
    return once<&SoundEffects::engineHigh>("engineHigh", SoundEffects::Seconds::engineLoop);
}
eng::AudioClipRef GameSounds::countBeep() {
    return once<&SoundEffects::countBeep>("countBeep", SoundEffects::Seconds::countBeep);
}
eng::AudioClipRef GameSounds::goBeep() { return once<&SoundEffects::goBeep>("goBeep", SoundEffects::Seconds::goBeep); }
eng::AudioClipRef GameSounds::stuntStart() {
    return once<&SoundEffects::stuntStart>("stuntStart", SoundEffects::Seconds::stuntStart);
}
eng::AudioClipRef GameSounds::stuntLanded() {
    return once<&SoundEffects::stuntLanded>("stuntLanded", SoundEffects::Seconds::stuntLanded);
}
eng::AudioClipRef GameSounds::coin() { return once<&SoundEffects::coin>("coin", SoundEffects::Seconds::coin); }
eng::AudioClipRef GameSounds::booster() {
    return once<&SoundEffects::booster>("booster", SoundEffects::Seconds::booster);
}
eng::AudioClipRef GameSounds::respawn() {
    return once<&SoundEffects::respawn>("respawn", SoundEffects::Seconds::respawn);
}
eng::AudioClipRef GameSounds::landing() {
    return once<&SoundEffects::landing>("landing", SoundEffects::Seconds::landing);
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
    std::vector<eng::AudioClipRef> list(RaceCue::Award + 1);
    list[RaceCue::Music] = raceMusic();
    list[RaceCue::Click] = click();
    list[RaceCue::CoinTick] = coinTick();
    list[RaceCue::RaceWon] = raceWon();
    list[RaceCue::RaceLost] = raceLost();
    list[RaceCue::Wreck] = crash();
    list[RaceCue::CountBeep] = countBeep();
    list[RaceCue::GoBeep] = goBeep();
    list[RaceCue::StuntStart] = stuntStart();
    list[RaceCue::StuntLanded] = stuntLanded();
    list[RaceCue::Coins] = coin();
    list[RaceCue::Booster] = booster();
    list[RaceCue::Respawn] = respawn();
    list[RaceCue::Landing] = landing();
    list[RaceCue::Award] = connectChime();
    return list;
}

}  // namespace game
