#pragma once
// What the local notification service keeps: channels (how the system presents a group of
// notifications) and notifications scheduled under an identifier with a due time in UTC.
#include <cstdint>
#include <string>

namespace eng {

enum class NotificationImportance { None, Low, Default, High };

/// "none", "low", "default", "high".
const char* importanceName(NotificationImportance i);
/// False when `s` is none of importanceName's words.
bool importanceFromName(const std::string& s, NotificationImportance& out);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool bypassDoNotDisturb = false;
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    /// Seconds since 1970-01-01 UTC.
    int64_t dueUtc = 0;
};

}  // namespace eng
