#pragma once
// Reads what ByteWriter wrote, from bytes that come from outside (files): every read checks that the
// bytes are there, and once one fails the reader stays failed and every later read gives 0, so a
// caller checks `ok()` once after reading a whole record. Counts are checked against a caller's limit
// and against the bytes left, before anything is sized by them.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace eng {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    size_t remaining() const { return ok_ ? bytes_.size() - at_ : 0; }
    size_t position() const { return at_; }
    bool atEnd() const { return ok_ && at_ == bytes_.size(); }
    /// Marks the read failed (a value out of its range).
    void fail() { ok_ = false; }

    uint8_t u8() { return uint8_t(fixed(1)); }
    uint16_t u16() { return uint16_t(fixed(2)); }
    uint32_t u32() { return uint32_t(fixed(4)); }
    uint64_t u64() { return fixed(8); }
    int16_t i16() { return int16_t(u16()); }
    int32_t i32() { return int32_t(u32()); }
    float f32() {
        uint32_t u = u32();
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double f64() {
        uint64_t u = u64();
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
    uint64_t varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = u8();
            if (!ok_) return 0;
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        ok_ = false;  // more than ten groups: not a number this writer makes
        return 0;
    }
    int64_t svarint() {
        const uint64_t u = varint();
        return int64_t(u >> 1) ^ -int64_t(u & 1);
    }
    /// A count that must not exceed `limit`; a larger one fails the reader and gives 0.
    uint64_t count(uint64_t limit) {
        const uint64_t n = varint();
        if (n > limit) ok_ = false;
        return ok_ ? n : 0;
    }
    /// A string of at most `limit` bytes.
    std::string text(size_t limit) {
        const uint64_t n = count(limit);
        if (!ok_ || n > remaining()) {
            ok_ = false;
            return {};
        }
        std::string s(bytes_.substr(at_, size_t(n)));
        at_ += size_t(n);
        return s;
    }
    std::string_view raw(size_t n) {
        if (!ok_ || n > remaining()) {
            ok_ = false;
            return {};
        }
        auto s = bytes_.substr(at_, n);
        at_ += n;
        return s;
    }

private:
    uint64_t fixed(int n) {
        if (!ok_ || size_t(n) > bytes_.size() - at_) {
            ok_ = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= uint64_t(uint8_t(bytes_[at_ + size_t(i)])) << (8 * i);
        at_ += size_t(n);
        return v;
    }
    std::string_view bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace eng
