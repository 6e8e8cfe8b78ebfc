#pragma once
// Appends little-endian numbers, variable-length counts and short strings to a byte string: the
// binary files of the engine and the game (input recordings, ghost runs) are written with it and read
// back with ByteReader.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace eng {

class ByteWriter {
public:
    const std::string& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

    void u8(uint8_t v) { bytes_.push_back(char(v)); }
    void u16(uint16_t v) { fixed(v, 2); }
    void u32(uint32_t v) { fixed(v, 4); }
    void u64(uint64_t v) { fixed(v, 8); }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        u32(u);
    }
    void f64(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        u64(u);
    }
    /// An unsigned count in 7-bit groups (1 byte below 128).
    void varint(uint64_t v) {
        while (v >= 0x80) {
            u8(uint8_t(v | 0x80));
            v >>= 7;
        }
        u8(uint8_t(v));
    }
    /// A signed number, zigzag-coded so that small negatives stay short.
    void svarint(int64_t v) { varint((uint64_t(v) << 1) ^ uint64_t(v >> 63)); }
    /// The length as a varint, then the bytes.
    void text(std::string_view s) {
        varint(s.size());
        bytes_.append(s);
    }
    void raw(std::string_view s) { bytes_.append(s); }

private:
    void fixed(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(char((v >> (8 * i)) & 0xff));
    }
    std::string bytes_;
};

}  // namespace eng
