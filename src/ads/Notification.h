#pragma once
#include <string>

#include "engine/core/FieldVisitor.h"

/// One reminder: its text and how many hours after the launch it is shown.
struct Notification {
    std::string Message;
    int Delay = 0;

    void inspect(eng::Inspector& in) {
        in("Message", Message);
        in("Delay", Delay);
    }
};
