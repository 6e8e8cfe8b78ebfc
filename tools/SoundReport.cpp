// The sound report: every clip of the game measured as it is synthesised, and the worst mixes the
// scenes can produce, as the game plays them (every cue at volume 1 over the music); or a captured run
// (`dirtrush --capture-audio FILE.wav`) measured as a device received it.
//   dr_sound                                  prints the clips' figures
//   dr_sound FILE.wav [--each S] [--from S] [--to S]
//                                             the capture's loudness (both channels), true peak, and the
//                                             loudness of each S seconds (default 1) from..to
// Loudness is what a listener hears from both channels: a centred mono clip plays in full on both, so
// it reads 3 LU above one channel of it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/WavFile.h"

#include "audio/EngineSound.h"
#include "audio/GameSounds.h"
#include "audio/SoundEffects.h"
#include "engine/audio/AudioMeasure.h"

using eng::AudioMeasure;

namespace {

// Pairs a clip with its printed label. The loop flag only chooses which figures clipLine prints;
// it doesn't change how mixes treats the clip.
struct Named {
    const char* name;
    eng::AudioClipRef clip;
    bool loop;
};

// A centred voice is in full on both channels: their powers add up to twice one channel's.
const double kBothChannels = 10 * std::log10(2.0);

void clipLine(const Named& c) {
    const auto& s = c.clip->samples();
    const int rate = c.clip->sampleRate();
    std::printf("  %-13s %6.2f s  true peak %6.1f dBTP  loudest 400 ms %6.1f LUFS", c.name, c.clip->length(),
                AudioMeasure::dB(AudioMeasure::truePeak(s)), AudioMeasure::momentaryMax(s, rate) + kBothChannels);
    if (c.loop)
        std::printf("  integrated %6.1f LUFS  below 150 Hz %3.0f %%  seam step %.4f (largest %.4f)",
                    AudioMeasure::integrated(s, rate, true) + kBothChannels,
                    100 * AudioMeasure::energyShareBelow(s, rate, 150), std::abs(s.front() - s.back()),
                    AudioMeasure::largestStep(s));
    else
        std::printf("  below 150 Hz %3.0f %%  ends %.4f / %.4f", 100 * AudioMeasure::energyShareBelow(s, rate, 150),
                    std::abs(s.front()), std::abs(s.back()));
    std::printf("\n");
}

// The worst peaks a scene's sounds reach together before the mixer's limiter, and what the limiter
// then takes off at most (0 dB: it never acts).
void mixes(const char* scene, const Named& music, const std::vector<Named>& effects, float engines) {
    const int rate = music.clip->sampleRate();
    const auto& m = music.clip->samples();
    const float musicPeak = AudioMeasure::peak(m) + engines;
    auto over = [](float peak) { return std::max(0.0, AudioMeasure::dB(peak / eng::Mixer::kCeiling)); };
    std::printf("  %s: %s peak %.3f", scene, music.name, AudioMeasure::peak(m));
    if (engines > 0) std::printf(", engines at full revs together at most %.3f", engines);
    std::printf("\n");
    for (const auto& e : effects) {
        auto s = AudioMeasure::sweep(m, e.clip->samples(), rate, 0.005);
        std::printf("    + %-13s worst peak %.3f: the limiter takes off at most %4.1f dB\n", e.name, s.worst + engines,
                    over(s.worst + engines));
    }
    float worst = 0;
    std::string which;
    for (size_t i = 0; i < effects.size(); ++i)
        for (size_t j = i; j < effects.size(); ++j) {
            float p = AudioMeasure::pairPeak(effects[i].clip->samples(), effects[j].clip->samples(), rate, 0.005);
            if (p > worst) worst = p, which = std::string(effects[i].name) + " + " + effects[j].name;
        }
    std::printf(
        "    two effects at any 5 ms offset: worst %s %.3f; with the music's (and engines') peak at most %.3f: "
        "the limiter takes off at most %4.1f dB\n",
        which.c_str(), worst, musicPeak + worst, over(musicPeak + worst));
}

double number(const char* text, const char* flag) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (!end || *end || !std::isfinite(v) || v < 0 || v > 1e6) {
        std::fprintf(stderr, "dr_sound: %s takes seconds from 0 to 1000000\n", flag);
        std::exit(2);
    }
    return v;
}

int captureReport(int argc, char** argv) {
    double each = 1, from = 0, to = 1e9;
    for (int i = 2; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (value && !std::strcmp(argv[i], "--each"))
            each = std::max(0.1, number(argv[++i], "--each"));
        else if (value && !std::strcmp(argv[i], "--from"))
            from = number(argv[++i], "--from");
        else if (value && !std::strcmp(argv[i], "--to"))
            to = number(argv[++i], "--to");
        else {
            std::fprintf(stderr, "dr_sound: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    eng::AudioCapture sound;
    std::string error;
    if (!eng::WavFile::read(argv[1], sound, error)) {
        std::fprintf(stderr, "dr_sound: %s\n", error.c_str());
        return 2;
    }
    const int rate = sound.rate;
    const double length = double(sound.frames()) / rate;
    std::printf("%s: %.1f s at %d Hz, stereo as the device received it\n", argv[1], length, rate);
    std::printf("  integrated %6.1f LUFS (both channels)  left alone %6.1f  right alone %6.1f\n",
                AudioMeasure::integratedStereo(sound.left, sound.right, rate),
                AudioMeasure::integrated(sound.left, rate), AudioMeasure::integrated(sound.right, rate));
    std::printf("  true peak %6.1f dBTP (left %6.1f, right %6.1f), sample peak %6.1f dBFS\n",
                AudioMeasure::dB(std::max(AudioMeasure::truePeak(sound.left), AudioMeasure::truePeak(sound.right))),
                AudioMeasure::dB(AudioMeasure::truePeak(sound.left)),
                AudioMeasure::dB(AudioMeasure::truePeak(sound.right)),
                AudioMeasure::dB(std::max(AudioMeasure::peak(sound.left), AudioMeasure::peak(sound.right))));
    const auto loud = AudioMeasure::stretches(sound.left, sound.right, rate, each);
    std::printf("  loudness of each %.2f s (LUFS, both channels):\n", each);
    for (size_t k = 0; k < loud.size(); ++k) {
        const double t = double(k) * each;
        if (t + each <= from || t >= to) continue;
        // The filters' last ringing after a sound ends reads as absurdly low levels: all of it is silence.
        if (loud[k] < -120)
            std::printf("    %8.2f s   silent\n", t);
        else
            std::printf("    %8.2f s  %7.1f\n", t, loud[k]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return captureReport(argc, argv);
    using game::GameSounds;
    const Named menuMusic{"menu music", GameSounds::menuMusic(), true};
    const Named raceMusic{"race music", GameSounds::raceMusic(), true};
    const Named click{"click", GameSounds::click(), false};
    const Named chime{"connect chime", GameSounds::connectChime(), false};
    const Named won{"race won", GameSounds::raceWon(), false};
    const Named lost{"race lost", GameSounds::raceLost(), false};
    const Named crash{"crash", GameSounds::crash(), false};
    const Named idle{"engine idle", GameSounds::engineIdle(), true};
    const Named low{"engine low", GameSounds::engineLow(), true};
    const Named high{"engine high", GameSounds::engineHigh(), true};
    const std::vector<Named> cues{{"count beep", GameSounds::countBeep(), false},
                                  {"go beep", GameSounds::goBeep(), false},
                                  {"stunt start", GameSounds::stuntStart(), false},
                                  {"stunt landed", GameSounds::stuntLanded(), false},
                                  {"coin", GameSounds::coin(), false},
                                  {"booster", GameSounds::booster(), false},
                                  {"respawn", GameSounds::respawn(), false},
                                  {"landing", GameSounds::landing(), false}};

    std::printf("Clips (K-weighted loudness as heard on both channels):\n");
    for (const auto& c : {menuMusic, raceMusic, click, chime, won, lost, crash, idle, low, high}) clipLine(c);
    for (const auto& c : cues) clipLine(c);
    std::printf("Crash over the race music: %+.1f LU (loudest 400 ms of each)\n",
                AudioMeasure::momentaryMax(crash.clip->samples(), 44100) -
                    AudioMeasure::momentaryMax(raceMusic.clip->samples(), 44100));
    std::printf("Mixes (effects started every 5 ms over the loop):\n");
    mixes("menu scene", menuMusic, {click, chime}, 0);
    const EngineSound e;
    // At full revs the high layer carries the engine alone.
    const float engines = AudioMeasure::peak(high.clip->samples()) *
                          (e.fullVolume + EngineSound::kAudibleRiders * e.riderVolume * e.fullVolume);
    std::vector<Named> race{click, won, lost, crash};
    race.insert(race.end(), cues.begin(), cues.end());
    mixes("race scene", raceMusic, race, engines);
    std::printf(
        "Engine: %.0f firings per second at idle to %.0f at full revs, in %d gears; gain %.2f to %.2f;\n"
        "  computer riders at most %.2f of that, only the %d nearest\n",
        e.idleFiring, e.fullFiring, EngineSound::kGears, e.idleVolume, e.fullVolume, e.riderVolume,
        EngineSound::kAudibleRiders);
    return 0;
}
