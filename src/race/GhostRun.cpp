/*
 * Turns a recorded run into a compact byte string and back. encode() rounds each pose to integers
 * through mm32, mm16 and centi and closes the bytes with an FNV-1a checksum; decode() reads the
 * fields in the same order and refuses bytes whose checksum, ranges or length disagree.
 * quantised() applies the same rounding without the bytes, so it equals what a stored pose reads
 * back as. A change of field order or width has to be made in encode(), decode() and kPoseBytes
 * together.
 */
#include "race/GhostRun.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Fnv1a.h"

namespace {
constexpr std::string_view kMagic{"DRGHOST", 7};
// World coordinates of a track stay far inside this; a larger one is not a pose of the game.
constexpr double kMaxCoordinateMm = 1e9;

// Clamping comes before the rounding so that the result fits 32 bits: 1e9 lies below the limit of
// about 2.147e9. 12.3456 becomes 12346.
int32_t mm32(float v) {
    return int32_t(std::lround(std::clamp(double(v) * 1000.0, -kMaxCoordinateMm, kMaxCoordinateMm)));
}
int16_t mm16(float v) { return int16_t(std::lround(std::clamp(double(v) * 1000.0, -32767.0, 32767.0))); }
// Degrees folded into (-180, 180] in hundredths.
int16_t centi(float deg) {
    // fmod keeps the sign, so d starts within (-360, 360) and one turn added or taken away is
    // enough: 270 becomes -90, stored as -9000. Half a turn is 18000, which still fits 16 bits.
    double d = std::fmod(double(deg), 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return int16_t(std::lround(d * 100.0));
}
uint64_t checksum(std::string_view bytes) {
    eng::Fnv1a f;
    f.add(bytes);
    return f.value;
}
}  // namespace

GhostPose GhostPose::quantised() const {
    GhostPose q;
    q.position = {float(mm32(position.x)) / 1000.0f, float(mm32(position.y)) / 1000.0f};
    q.angle = float(centi(angle)) / 100.0f;
    q.front = {float(mm16(front.x)) / 1000.0f, float(mm16(front.y)) / 1000.0f};
    q.rear = {float(mm16(rear.x)) / 1000.0f, float(mm16(rear.y)) / 1000.0f};
    q.frontSpin = float(centi(frontSpin)) / 100.0f;
    q.rearSpin = float(centi(rearSpin)) / 100.0f;
    q.visible = visible;
    return q;
}

std::string GhostRun::encode() const {
    eng::ByteWriter w;
    w.raw(kMagic);
    w.u32(kFormat);
    w.i32(level);
    w.u8(uint8_t(mode));
    w.i32(bike);
    w.f32(time);
    w.u32(uint32_t(poses.size()));
    for (const GhostPose& p : poses) {
        w.i32(mm32(p.position.x));
        w.i32(mm32(p.position.y));
        w.i16(centi(p.angle));
        w.i16(mm16(p.front.x));
        w.i16(mm16(p.front.y));
        w.i16(mm16(p.rear.x));
        w.i16(mm16(p.rear.y));
        w.i16(centi(p.frontSpin));
        w.i16(centi(p.rearSpin));
        w.u8(p.visible ? 1 : 0);
    }
    // The sum is taken over the bytes written so far and then appended, so it does not cover
    // itself; decode() leaves out the same last 8 bytes.
    w.u64(checksum(w.bytes()));
    return w.bytes();
}

bool GhostRun::decode(std::string_view bytes, GhostRun& out, std::string& error) {
    eng::ByteReader r(bytes);
    if (r.raw(kMagic.size()) != kMagic) return error = "not a ghost file", false;
    const uint32_t format = r.u32();
    if (!r.ok()) return error = "the ghost file is cut short", false;
    if (format != kFormat)
        return error = "the ghost file has format " + std::to_string(format) + ", this game reads " +
                       std::to_string(kFormat),
               false;
    // The checksum covers everything before it: check it before trusting any field.
    if (bytes.size() < 8 + kMagic.size() + 4) return error = "the ghost file is cut short", false;
    eng::ByteReader tail(bytes.substr(bytes.size() - 8));
    if (tail.u64() != checksum(bytes.substr(0, bytes.size() - 8)))
        return error = "the ghost file's checksum does not match (cut short or altered)", false;
    // The fields go into a local run, so `out` stays untouched when a later check fails.
    GhostRun g;
    g.level = r.i32();
    const uint8_t mode = r.u8();
    g.bike = r.i32();
    g.time = r.f32();
    const uint32_t count = r.u32();
    if (!r.ok()) return error = "the ghost file is cut short", false;
    if (g.level < 1 || g.level > 999 || g.bike < 0 || g.bike > 999)
        return error = "the ghost file names a level or bike out of range", false;
    if (mode > uint8_t(GameManager::playVs::sixPlayers))
        return error = "the ghost file names an unknown race mode", false;
    g.mode = GameManager::playVs(mode);
    // NaN would pass both comparisons, hence the separate isfinite test.
    if (!std::isfinite(g.time) || g.time <= 0 || g.time > 3600)
        return error = "the ghost file's time is out of range", false;
    // The count is limited before resize() allocates for it. The 8 is the checksum, still unread:
    // 2 poses need 2 * 23 + 8 = 54 bytes left.
    if (count > kMaxPoses || size_t(count) * kPoseBytes + 8 != r.remaining())
        return error = "the ghost file's pose count does not match its length", false;
    g.poses.resize(count);
    for (GhostPose& p : g.poses) {
        p.position.x = float(r.i32()) / 1000.0f;
        p.position.y = float(r.i32()) / 1000.0f;
        p.angle = float(r.i16()) / 100.0f;
        // Braced initialisers are evaluated left to right, so x is read before y; function
        // arguments in parentheses would not promise that order.
        p.front = {float(r.i16()) / 1000.0f, float(r.i16()) / 1000.0f};
        p.rear = {float(r.i16()) / 1000.0f, float(r.i16()) / 1000.0f};
        p.frontSpin = float(r.i16()) / 100.0f;
        p.rearSpin = float(r.i16()) / 100.0f;
        const uint8_t flags = r.u8();
        if (flags > 1) return error = "the ghost file holds a pose with unknown flags", false;
        p.visible = flags == 1;
    }
    if (!r.ok() || r.remaining() != 8) return error = "the ghost file is cut short", false;
    out = std::move(g);
    return true;
}
