/*
 * Converts between a stereo capture and a WAV file, holding the whole file in memory either way.
 * Writing puts a 44-byte header before interleaved 32-bit floats; reading walks the chunks,
 * remembers the format and decodes the first data chunk. Numbers are packed and unpacked by
 * shifts, so the file is little-endian whatever the host's byte order. Failures return false with
 * `error` set.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng {

namespace {

void put16(std::vector<char>& b, uint16_t v) {
    for (int i = 0; i < 2; ++i) b.push_back(char((v >> (8 * i)) & 0xff));
}
void put32(std::vector<char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xff));
}
uint32_t get(const std::vector<char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    // Without the `uint8_t` cast a signed char of 0xff would widen to 0xffffffff and spoil the
    // higher bytes. The caller makes sure that the bytes exist.
    for (int i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(b[at + size_t(i)])) << (8 * i);
    return v;
}

}  // namespace

bool WavFile::write(const std::filesystem::path& file, const AudioCapture& sound, std::string& error) {
    // Channels of unequal length are cut to the shorter one.
    const size_t frames = std::min(sound.left.size(), sound.right.size());
    // A RIFF chunk's size is 32 bits: about six hours of 44.1 kHz stereo float.
    if (frames > (uint32_t(-1) - 64) / 8) {
        error = "the capture is too long for a WAV file";
        return false;
    }
    // A frame is two 4-byte floats. The limit above leaves room for the header: 100 frames give
    // 800 bytes of data, a RIFF size of 836 and a file of 844.
    const uint32_t data = uint32_t(frames * 8);
    std::vector<char> b;
    b.reserve(44 + data);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36.
    put32(b, 36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 3);  // IEEE float
    put16(b, 2);
    put32(b, uint32_t(sound.rate));
    // Bytes per second: 44100 x 8 = 352800.
    put32(b, uint32_t(sound.rate) * 8);
    put16(b, 8);
    put16(b, 32);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, data);
    for (size_t f = 0; f < frames; ++f)
        for (float x : {sound.left[f], sound.right[f]}) {
            uint32_t bits;
            // Copies the bit pattern, so a sample is stored exactly, with no scaling or clamping.
            std::memcpy(&bits, &x, sizeof bits);
            put32(b, bits);
        }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(b.data(), std::streamsize(b.size()));
    // Closing flushes, so a write that fails only at the end still shows in the test below; a
    // failed open shows there too.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool WavFile::read(const std::filesystem::path& file, AudioCapture& sound, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = file.string() + " is not a WAV file";
        return false;
    }
    uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = get(b, at + 4, 4);
        const size_t body = at + 8;
        // Cut to the bytes present, so a truncated file still yields its whole frames.
        const size_t len = std::min<size_t>(size, b.size() - body);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && len >= 16) {
            format = get(b, body, 2);
            channels = get(b, body + 2, 2);
            rate = get(b, body + 4, 4);
            bits = get(b, body + 14, 2);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format's first two bytes.
            if (format == 0xFFFE && len >= 26) format = get(b, body + 24, 2);
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // The format chunk has to come before the data, since the samples cannot be decoded
            // without it.
            const bool known = haveFormat && (channels == 1 || channels == 2) && rate > 0 && rate <= 384000 &&
                               ((format == 1 && (bits == 16 || bits == 32)) || (format == 3 && bits == 32));
            if (!known) {
                error = file.string() + ": only 16 or 32-bit PCM and 32-bit float, mono or stereo, are read";
                return false;
            }
            // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a
            // frame, make 2 frames.
            const size_t step = size_t(bits / 8), frames = len / (step * channels);
            sound = {int(rate), std::vector<float>(frames), std::vector<float>(frames)};
            for (size_t f = 0; f < frames; ++f)
                for (size_t c = 0; c < channels; ++c) {
                    // Raw bits first; the integer branches cast to the signed type of the same
                    // width, so 16-bit 0x8000 becomes -1.0 and 0x4000 becomes 0.5.
                    const uint32_t v = get(b, body + (f * channels + c) * step, int(step));
                    float x;
                    if (format == 3)
                        std::memcpy(&x, &v, sizeof x);
                    else if (bits == 16)
                        x = float(int16_t(uint16_t(v))) / 32768.0f;
                    else
                        x = float(double(int32_t(v)) / 2147483648.0);
                    (c == 0 ? sound.left : sound.right)[f] = x;
                    // A mono file fills both sides, as a capture is stereo.
                    if (channels == 1) sound.right[f] = x;
                }
            return true;
        }
        // Steps by the declared size, not the cut one, so a chunk that overruns the file ends the
        // loop. Odd chunks carry a pad byte: a body at 20 of size 5 leads to 26.
        at = body + size + (size & 1);
    }
    error = file.string() + " holds no sound";
    return false;
}

}  // namespace eng
