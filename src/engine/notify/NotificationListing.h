#pragma once
// The notification service's contents as a person reads them: each channel with its properties, then
// every scheduled notification with its due time in local time.
#include <ostream>

#include "engine/notify/LocalNotifications.h"

namespace eng {

void listNotifications(const LocalNotifications& service, std::ostream& out);

}  // namespace eng
