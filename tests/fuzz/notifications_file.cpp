// The scheduled-notifications file as a launch finds it, then the due ones taken and the rest kept.
#include "FuzzScratch.h"
#include "engine/notify/LocalNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::LocalNotifications service;
    service.open(fuzz::writeInput(eng::LocalNotifications::kFileName, data, size));
    for (const auto& c : service.channels()) (void)service.channel(c.id);
    service.takeDue(INT64_MAX / 2);
    return 0;
}
