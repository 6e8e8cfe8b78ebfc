/*
 * Prints the service's channels and reminders as plain text, one line each, without changing the
 * service.
 */
#include "engine/notify/NotificationListing.h"

#include "engine/core/WallClock.h"

namespace eng {

void listNotifications(const LocalNotifications& service, std::ostream& out) {
    auto onOff = [](bool b) { return b ? "on" : "off"; };
    // An empty list gets a line of its own, so that it cannot be mistaken for missing output.
    if (service.channels().empty()) out << "no notification channel\n";
    for (const auto& c : service.channels())
        out << "channel \"" << c.id << "\": \"" << c.name << "\", \"" << c.description << "\", importance "
            << importanceName(c.importance) << ", badge " << onOff(c.showBadge) << ", lights " << onOff(c.enableLights)
            << ", vibration " << onOff(c.enableVibration) << ", bypass do-not-disturb " << onOff(c.bypassDoNotDisturb)
            << "\n";
    if (service.scheduled().empty()) out << "no scheduled reminders\n";
    // Reminders come in the service's identifier order, not by due time.
    for (const auto& n : service.scheduled())
        out << "reminder " << n.id << " due " << WallClock::localText(n.dueUtc) << " on \"" << n.channel
            << "\": " << n.title << ": " << n.text << "\n";
}

}  // namespace eng
