#pragma once
// The number of launches ("sessioncount"). The one reader and writer of that key.
#include <cstdint>

class SessionCount {
public:
    static constexpr const char* kKey = "sessioncount";
    /// The launches counted so far; a stored value below 1 (or text) reads 0, no launch yet.
    static int32_t Read();
    /// Counts this launch and returns the new count: a first launch (nothing counted yet, or a
    /// damaged count) is 1, so it pays the welcome bonus once and the next launch is a return.
    static int32_t CountLaunch();
    static bool FirstLaunch() { return Read() == 1; }
};
