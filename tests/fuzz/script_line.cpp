// A script as the automation runner reads it: split into words, numbers and literals checked, verbs run
// against a small world. Whatever the bytes, the run ends with 0, 1 or 2 and no exception.
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "FuzzScratch.h"
#include "ScriptWorld.h"
#include "engine/app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // `dump FILE` writes wherever its path points: the fuzzer must not name files on this machine.
    if (text.find("dump") != std::string::npos) return 0;
    static const bool inScratch = ::chdir(fuzz::scratch().c_str()) == 0;
    if (!inScratch) std::abort();
    auto& w = fuzz::ScriptWorld::get();
    std::ostringstream out, err;
    eng::ScriptRunner runner(w.driver, out, err);
    const int rc = runner.runText(text, "fuzz.txt");
    if (rc < 0 || rc > 2) std::abort();
    // Every message is one bounded, printable line per failure.
    for (unsigned char c : err.str())
        if (c == 0x1b || c == 0x07) std::abort();
    return 0;
}
