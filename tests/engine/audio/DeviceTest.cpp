// The sound-device back end end to end: SDL's disk driver writes what the device would play, here at
// 48 kHz while the clips are made at 44.1 kHz.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/audio/AudioMeasure.h"
#include "engine/audio/SdlMixerBackend.h"

using namespace eng;

namespace {

TEST(SdlMixerBackend, ALoopOnA48kHzDeviceHasNoClickAtItsSeamAndItsStopFades) {
    const auto file = std::filesystem::temp_directory_path() / ("dirtrush-disk-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    // 0.1 s holding 17 whole cycles, starting at its crest: seamless as a loop, but not if each pass
    // were resampled on its own (its ends would meet silence).
    std::vector<float> s(4410);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * float(std::cos(2 * std::numbers::pi * 17 * double(i) / 4410.0));
    const auto clip = makeClip("loop", 44100, s);
    {
        std::string error;
        auto device = SdlMixerBackend::open(error, 48000);
        unsetenv("SDL_DISKAUDIODELAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!device) GTEST_SKIP() << "SDL's disk driver does not open here: " << error;
        EXPECT_EQ(device->deviceRate(), 48000);
        const VoiceId v = device->play({clip, 1, true});
        EXPECT_TRUE(device->isPlaying(v));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        device->stop(v);
        EXPECT_FALSE(device->isPlaying(v));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::filesystem::remove(file);
    std::vector<int16_t> pcm(raw.size() / 2);
    std::memcpy(pcm.data(), raw.data(), pcm.size() * 2);
    // Left channel, from the first sound on.
    std::vector<float> left;
    for (size_t i = 0; i + 1 < pcm.size(); i += 2) left.push_back(pcm[i] / 32767.0f);
    size_t first = 0;
    while (first < left.size() && left[first] == 0.0f) ++first;
    ASSERT_LT(first + 48000 / 5, left.size()) << "the device played the loop";
    std::vector<float> played(left.begin() + long(first), left.end());
    EXPECT_NEAR(AudioMeasure::peak(played), 0.5f, 0.01f);
    // Several seams passed; every step, the fade at the stop included, is within the clip's own.
    EXPECT_LE(AudioMeasure::largestStep(played), AudioMeasure::largestStep(s, true) + 2.0f / 32767);
}

// A device that is heard makes a clip on demand when it is played (on the caller's thread, before the
// mixing needs it); SDL's silent dummy driver plays it through without ever making it.
TEST(SdlMixerBackend, AClipMadeOnDemandIsMadeWhenAHeardDevicePlaysItAndNeverOnTheDummyDriver) {
    const auto file = std::filesystem::temp_directory_path() / ("dirtrush-lazy-" + std::to_string(::getpid()) + ".raw");
    int made = 0;
    auto lazyTone = [&] {
        return makeLazyClip("tone", 44100, 4410, [&] {
            ++made;
            return std::vector<float>(4410, 0.25f);
        });
    };
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto device = SdlMixerBackend::open(error);
        if (!device) GTEST_SKIP() << "SDL's dummy driver does not open here: " << error;
        EXPECT_TRUE(device->silent());
        const auto clip = lazyTone();
        EXPECT_NE(device->play({clip, 1, true}), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(clip->made());
        EXPECT_EQ(made, 0);
    }
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        std::string error;
        auto device = SdlMixerBackend::open(error);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!device) GTEST_SKIP() << "SDL's disk driver does not open here: " << error;
        EXPECT_FALSE(device->silent());
        const auto clip = lazyTone();
        EXPECT_NE(device->play({clip, 1, true}), 0u);
        EXPECT_TRUE(clip->made());
        EXPECT_EQ(made, 1);
        EXPECT_EQ(clip->samples().size(), 4410u);
    }
    std::filesystem::remove(file);
}

}  // namespace
