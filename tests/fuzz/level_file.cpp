// A level file as the race scene reads it, then the ground built from it.
#include "FuzzScratch.h"
#include "race/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelData level;
    std::string error;
    if (loadLevelFile(fuzz::writeInput("level_01.json", data, size), level, error)) buildProfile(level);
    return 0;
}
