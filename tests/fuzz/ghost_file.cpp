// A best run's ghost file as the race and the level page read it: decoded, and when it is taken,
// written again and read back to the same run.
#include <cstdlib>

#include "race/GhostRun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GhostRun run, again;
    std::string error;
    if (!GhostRun::decode(bytes, run, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (run.poses.size() > GhostRun::kMaxPoses) std::abort();
    if (!GhostRun::decode(run.encode(), again, error) || again.encode() != run.encode()) std::abort();
    return 0;
}
