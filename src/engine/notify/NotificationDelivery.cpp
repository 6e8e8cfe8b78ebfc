/*
 * Polls the reminder schedule from the frame loop and hands each due reminder to the desktop,
 * writing it to the log whether or not it could be shown.
 */
#include "engine/notify/NotificationDelivery.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/notify/DesktopNotifier.h"
#include "engine/notify/LocalNotifications.h"

namespace eng {

void NotificationDelivery::endFrame() {
    sinceCheck_ += engine().time().unscaledDeltaTime();
    if (sinceCheck_ < 1.0) return;  // due times are whole minutes apart: once a second is plenty
    sinceCheck_ = 0;
    deliverDue();
}

void NotificationDelivery::deliverDue() {
    for (const auto& n : LocalNotifications::current().takeDue(WallClock::nowSeconds())) {
        std::string error;
        if (DesktopNotifier::show(appName_, n.title, n.text, error)) {
            log().info("notifications: reminder {} shown: {}: {}", n.id, n.title, n.text);
            continue;
        }
        log().info("notifications: reminder {} due: {}: {}{}", n.id, n.title, n.text,
                   serverMissingLogged_ ? "" : " (no desktop notification server: " + error + ")");
        // Set after the first failed attempt, so the error text is logged once and later reminders
        // that can't be shown get the plain line.
        serverMissingLogged_ = true;
    }
}

}  // namespace eng
