#pragma once
// WAV files of captured sound: written as 32-bit float stereo (what the mixer makes, unrounded), read
// back from 16-bit or 32-bit integer PCM or 32-bit float, mono or stereo (a mono file reads as the same
// samples on both sides).
#include <filesystem>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class WavFile {
public:
    /// False with `error` set when the file cannot be written.
    static bool write(const std::filesystem::path& file, const AudioCapture& sound, std::string& error);
    /// False with `error` set when the file cannot be read or is not a WAV file of a kind above.
    static bool read(const std::filesystem::path& file, AudioCapture& sound, std::string& error);
};

}  // namespace eng
