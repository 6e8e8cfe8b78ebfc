#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <unistd.h>

#include "engine/audio/AudioMeasure.h"
#include "engine/audio/WavFile.h"

using namespace eng;

namespace {

std::filesystem::path scratch(const char* name) {
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

TEST(WavFile, AStereoCaptureComesBackSampleForSampleAndAMono16BitFileReadsOnBothSides) {
    AudioCapture sound{48000, {0.5f, -0.25f, 1.0f, 0.0f}, {-1.0f, 0.125f, 0.0f, 0.75f}};
    const auto file = scratch("stereo.wav");
    std::string error;
    ASSERT_TRUE(WavFile::write(file, sound, error)) << error;
    AudioCapture back;
    ASSERT_TRUE(WavFile::read(file, back, error)) << error;
    EXPECT_EQ(back.rate, 48000);
    EXPECT_EQ(back.left, sound.left);
    EXPECT_EQ(back.right, sound.right);

    // A hand-made 16-bit mono file with an odd-sized chunk before its data.
    const auto mono = scratch("mono.wav");
    {
        std::ofstream out(mono, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        u32(4 + 24 + 10 + 8 + 4);
        out << "WAVEfmt ";
        u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
        out << "LIST";
        u32(1);
        out << "x" << '\0';  // the pad byte of the odd chunk
        out << "data";
        u32(4);
        u16(16384), u16(uint16_t(-32768));
    }
    ASSERT_TRUE(WavFile::read(mono, back, error)) << error;
    EXPECT_EQ(back.rate, 22050);
    ASSERT_EQ(back.frames(), 2u);
    EXPECT_FLOAT_EQ(back.left[0], 0.5f);
    EXPECT_FLOAT_EQ(back.right[1], -1.0f);

    std::ofstream(mono, std::ios::binary | std::ios::trunc) << "RIFF....WAVE";
    EXPECT_FALSE(WavFile::read(mono, back, error));
    EXPECT_FALSE(WavFile::read(scratch("absent.wav"), back, error));
    std::filesystem::remove(file);
    std::filesystem::remove(mono);
}

TEST(AudioMeasure, BothChannelsReadThreeLuAboveOneAndTheTruePeakSeesBetweenTheSamples) {
    // A 997 Hz sine at -20 dBFS on one channel reads about -23 LUFS (BS.1770's reference point);
    // the same on both channels adds their powers.
    const int rate = 48000;
    std::vector<float> tone(size_t(rate) * 3), silence(tone.size(), 0.0f);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = float(0.1 * std::sin(2 * std::numbers::pi * 997 * double(i) / rate));
    EXPECT_NEAR(AudioMeasure::integratedStereo(tone, silence, rate), -23.0, 0.1);
    EXPECT_NEAR(AudioMeasure::integratedStereo(tone, tone, rate), -20.0, 0.1);
    // A quarter of the sample rate at a 45 degree phase: every sample sits at 0.707 of the crest.
    std::vector<float> fs4(4000);
    for (size_t i = 0; i < fs4.size(); ++i)
        fs4[i] = float(0.5 * std::sin(std::numbers::pi / 2 * double(i) + std::numbers::pi / 4));
    EXPECT_NEAR(AudioMeasure::peak(fs4), 0.354f, 0.001f);
    EXPECT_NEAR(AudioMeasure::truePeak(fs4), 0.5f, 0.01f);
}

}  // namespace
