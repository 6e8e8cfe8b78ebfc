// A replay file as --replay and last.replay are read: decoded, and when it is taken, written again
// and read back to the same race.
#include <cstdlib>

#include "race/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReplayFile replay, again;
    std::string error;
    if (!ReplayFile::decode(bytes, replay, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    // What the reader takes, the writer keeps, and the two agree.
    if (!replay.withinLimits(error)) std::abort();
    if (!ReplayFile::decode(replay.encode(), again, error) || again.encode() != replay.encode()) std::abort();
    return 0;
}
