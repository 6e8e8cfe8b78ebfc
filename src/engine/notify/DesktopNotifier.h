#pragma once
// Hands a notification to the desktop's notification server (the freedesktop interface, through
// libnotify). Whether a server is running is only known by trying.
#include <string>

namespace eng {

class DesktopNotifier {
public:
    /// Shows `title` and `text`; false with `error` set when no notification server takes it.
    static bool show(const std::string& appName, const std::string& title, const std::string& text, std::string& error);
};

}  // namespace eng
