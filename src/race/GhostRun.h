#pragma once
// The player's best run of one level and race mode: its finishing time and the bike's pose at every
// physics step from the start to the finish, quantised (millimetres, hundredths of a degree) into 23
// bytes a step: about 69 KB a minute of racing. Written as a versioned binary file with a checksum, so
// a file cut short or altered is told apart from a good one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "race/GameManager.h"

/// One physics step of the bike, as the ghost draws it.
struct GhostPose {
    glm::vec2 position{0.0f};  // chassis, world units
    float angle = 0;  // chassis, degrees counter-clockwise
    glm::vec2 front{0.0f}, rear{0.0f};  // wheel centres in the chassis' frame
    float frontSpin = 0, rearSpin = 0;  // wheel turns in the chassis' frame, degrees
    bool visible = true;  // false while the bike lies wrecked

    /// The pose as stored: positions to the millimetre, angles to a hundredth of a degree in
    /// (-180, 180].
    GhostPose quantised() const;
    bool operator==(const GhostPose&) const = default;
};

struct GhostRun {
    static constexpr uint32_t kFormat = 1;
    /// A run of an hour at 50 steps a second; a longer count in a file is damage.
    static constexpr uint32_t kMaxPoses = 50 * 3600;
    static constexpr size_t kPoseBytes = 23;
    /// The largest file encode() writes: the poses and a header far smaller than a kilobyte.
    static constexpr size_t kMaxFileBytes = size_t(kMaxPoses) * kPoseBytes + 1024;

    int level = 1;
    GameManager::playVs mode = GameManager::playVs::sixPlayers;
    int bike = 0;
    /// The finishing time, seconds of race clock.
    float time = 0;
    std::vector<GhostPose> poses;

    std::string encode() const;
    /// Reads what encode() wrote. False with `error` (one line) for anything else: another magic or
    /// format, a checksum that does not match, bytes cut short or left over, a level, bike, mode,
    /// time or count out of range.
    static bool decode(std::string_view bytes, GhostRun& out, std::string& error);
};
