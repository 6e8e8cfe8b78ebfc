/*
 * Sends one notification through libnotify and waits for the server's answer, turning each failure
 * into a text in error.
 */
#include "engine/notify/DesktopNotifier.h"

#include <libnotify/notify.h>

namespace eng {

bool DesktopNotifier::show(const std::string& appName, const std::string& title, const std::string& text,
                           std::string& error) {
    // The library starts once per process, so appName counts only on the call that starts it.
    if (!notify_is_initted() && !notify_init(appName.c_str())) {
        error = "the notification library did not start";
        return false;
    }
    NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* gerr = nullptr;
    const bool ok = notify_notification_show(n, &gerr);
    // The message belongs to gerr, so it is copied before g_error_free.
    if (!ok) error = gerr && gerr->message ? gerr->message : "no notification server answered";
    if (gerr) g_error_free(gerr);
    g_object_unref(G_OBJECT(n));
    return ok;
}

}  // namespace eng
