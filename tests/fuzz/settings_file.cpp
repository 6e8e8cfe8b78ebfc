// The game's settings file as a launch finds it: read (a damaged one set aside, the defaults serving),
// and what is taken written again and read back to the same settings. A refusal is one printable line,
// since it goes to the log as it is.
#include <cstdlib>

#include "FuzzScratch.h"
#include "engine/core/QuoteInput.h"
#include "engine/prefs/DurableFile.h"
#include "menu/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto decoded = GameSettings::decode(text, why);
    if (!decoded) {
        // A short line however long the file (escaped bytes take four characters each).
        if (why.empty() || why.size() > 1024 || eng::printableLine(why, why.size()) != why) std::abort();
    } else {
        std::string again;
        const auto reread = GameSettings::decode(GameSettings::encode(*decoded), again);
        if (!reread || !(*reread == *decoded)) std::abort();
    }
    // The file read at launch holds the same values, or the defaults for what cannot be read.
    GameSettings::open(fuzz::writeInput(GameSettings::kFileName, data, size));
    const GameSettings::Values expected = decoded && size <= eng::kSmallFileBytes ? *decoded : GameSettings::Values{};
    if (!(GameSettings::values() == expected)) std::abort();
    return 0;
}
