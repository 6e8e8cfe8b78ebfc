// The input part of a replay as the engine reads it: decoded, and when it is taken, written again and
// read back to the same recording.
#include <cstdlib>

#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/input/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ByteReader in(std::string_view(reinterpret_cast<const char*>(data), size));
    eng::InputRecording recording, again;
    std::string error;
    if (!recording.decode(in, error)) {
        if (error.empty() || !recording.events().empty() || recording.frameCount() != 0) std::abort();
        return 0;
    }
    if (recording.frameCount() > eng::InputRecording::kMaxFrames) std::abort();
    (void)recording.frameSeconds(recording.frameCount() / 2);
    eng::ByteWriter out;
    recording.encode(out);
    eng::ByteReader back(out.bytes());
    if (!again.decode(back, error) || !(again == recording)) std::abort();
    return 0;
}
