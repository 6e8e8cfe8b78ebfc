/*
 * Hands the configured reminders to the platform's local notifications. Notifcations rebuilds the
 * channel, then passes each list entry to SendNotification, which turns its delay into an absolute
 * due time.
 */
#include "ads/NotificationManager.h"

#include "engine/core/WallClock.h"
#include "engine/notify/LocalNotifications.h"

void NotificationManager::Notifcations() {
    auto& service = eng::LocalNotifications::current();
    // The channel and every reminder again: one write of the file for all of it.
    const eng::LocalNotifications::Batch batch(service);
    service.deleteChannel(kChannelId);
    eng::NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = eng::NotificationImportance::High;
    service.registerChannel(channel);
    // The channel is registered before this loop because each reminder names it by kChannelId.
    for (size_t i = 0; i < _notifications.size(); ++i)
        SendNotification(kChannelId, int(i) + 1, _gameName, _notifications[i].Message, _notifications[i].Delay);
}

void NotificationManager::SendNotification(const std::string& channel, int notificationID, const std::string& title,
                                           const std::string& text, int time) {
    eng::ScheduledNotification n;
    n.id = notificationID;
    n.channel = channel;
    n.title = title;
    n.text = text;
    // Widening to 64 bits before multiplying keeps a long delay from overflowing int; a delay of
    // 24 is due 86400 seconds from now.
    n.dueUtc = eng::WallClock::nowSeconds() + int64_t(time) * 3600;
    eng::LocalNotifications::current().schedule(n);
}
