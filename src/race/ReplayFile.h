#pragma once
// A recorded race, as `--record FILE` and `last.replay` keep it: the game's version, what the race
// was started with (seed, the random generator's and the clock's state at the race's load, level,
// bike, mode, whether the help picture had been seen, the ad service, the screen, the key and pad bindings) and
// every input the
// race received (eng::InputRecording). Binary, versioned, with a checksum over the whole file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecording.h"
#include "race/GameManager.h"
#include "race/RaceRunOptions.h"

struct ReplayFile {
    static constexpr uint32_t kFormat = 3;
    /// The name of the last race's replay in the data folder.
    static constexpr const char* kLastReplay = "last.replay";
    /// Longest racer name kept, in bytes (a profile name is 20 characters of up to four bytes each).
    static constexpr size_t kMaxName = 256;
    /// The largest file a replay is kept in (an hour's race with a thousand inputs a second is a
    /// fraction of it).
    static constexpr size_t kMaxFileBytes = 64u << 20;

    std::string gameVersion;
    std::optional<uint64_t> seed;
    eng::Random::State random{{0, 0, 0, 0}};
    eng::Time::Clock clock;
    int level = 1;
    int bike = 0;
    GameManager::playVs mode = GameManager::playVs::sixPlayers;
    bool helpSeen = false;
    /// Ridden by the autopilot (whose taps are among the inputs), and how many stunts it started.
    bool autopilot = false;
    int stunts = 0;
    std::string ads = "house";
    int screenWidth = 1280, screenHeight = 720;
    /// The racers' pose hash (RaceRunner::PoseHash) where the recording ended, which a replay must
    /// reach too; empty when the race was gone by then.
    std::string poseHash;
    /// The racers' names, the player's first: a race from the menu names them after the profile and
    /// the lobby.
    std::vector<std::string> racerNames;
    /// The key and pad button bindings the race was played with (KeyBindings::encode,
    /// PadBindings::encode): the replay reads its keys and buttons so.
    std::string keyBindings, padBindings;
    eng::InputRecording input;

    /// A racer's name as a replay keeps it: valid UTF-8 of at most the bytes a reader takes.
    static std::string storedName(std::string_view name);
    /// False with `why` when the file holds what no race of this game has (a name too long or not
    /// text, too many racers, a clock out of range, more frames or inputs than a race of the longest
    /// time limit): the reader refuses such a file and the writer never writes one.
    bool withinLimits(std::string& why) const;

    std::string encode() const;
    /// Reads what encode() wrote by this version of the game. False with `error`, one line, for a
    /// file of another game version or format, a damaged file (cut short, altered, bytes left over) or
    /// a field out of range.
    static bool decode(std::string_view bytes, ReplayFile& out, std::string& error);

    /// Writes crash-safely; false with `error`.
    bool write(const std::filesystem::path& file, std::string& error) const;
    /// Reads and decodes; the error names the file.
    static bool read(const std::filesystem::path& file, ReplayFile& out, std::string& error);
};
