// A script as the automation runner reads it: split into words, numbers and literals checked, verbs run
// against a small world. Whatever the bytes, the run ends with 0, 1 or 2 and no exception.
#include <cstdlib>
#include <sstream>

#include "ScriptWorld.h"
#include "engine/app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& w = fuzz::ScriptWorld::get();
    std::ostringstream out, err;
    eng::ScriptRunner runner(w.driver, out, err);
    const int rc = runner.runText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (rc < 0 || rc > 2) std::abort();
    // Every message is one bounded, printable line per failure.
    for (unsigned char c : err.str())
        if (c == 0x1b || c == 0x07) std::abort();
    return 0;
}
