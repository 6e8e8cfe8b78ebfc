// An expression as `print`, `expect` and `set` read it: the first line is evaluated, and when a second
// line follows it is parsed as a literal and written there.
#include <cstdlib>

#include "ScriptWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& w = fuzz::ScriptWorld::get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t nl = text.find('\n');
    const std::string expr = text.substr(0, nl);
    eng::Value v;
    std::string error;
    if (w.driver.eval(expr, v, error)) (void)v.print();
    if (nl != std::string::npos) {
        eng::Value literal;
        if (eng::parseValueLiteral(text.substr(nl + 1), literal, error)) {
            w.driver.set(expr, literal, error);
            if (w.driver.eval(expr, v, error)) (void)v.print();
        }
    }
    return 0;
}
