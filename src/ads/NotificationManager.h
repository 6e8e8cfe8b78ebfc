#pragma once
#include <string>
#include <vector>

#include "ads/Notification.h"
#include "engine/core/Behaviour.h"

/// Schedules the game's reminders each time it is created (once per launch in the start scene): the
/// channel is made afresh, then each reminder i is scheduled under identifier i + 1, `Delay` hours
/// from now, so a new launch moves the earlier launch's reminders instead of adding to them.
class NotificationManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(NotificationManager)
public:
    static constexpr const char* kChannelId = "channel_id";

    std::string _gameName;
    std::vector<Notification> _notifications;

    void onCreate() override { Notifcations(); }
    void Notifcations();
    /// Schedules one notification on `channel`, due `time` hours after now.
    void SendNotification(const std::string& channel, int notificationID, const std::string& title,
                          const std::string& text, int time);

    void inspect(eng::Inspector& in) override {
        in("_gameName", _gameName);
        in("_notifications", _notifications);
    }
    static void describe(eng::TypeBuilder<NotificationManager>& t) {
        t.op("Notifcations", &NotificationManager::Notifcations);
    }
};
