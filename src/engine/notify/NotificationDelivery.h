#pragma once
// While the game runs in a window, scheduled notifications that fall due are shown on the desktop
// (or logged when no notification server is there) and leave the schedule.
#include <string>

#include "engine/core/Module.h"

namespace eng {

class NotificationDelivery : public Module {
public:
    explicit NotificationDelivery(std::string appName) : appName_(std::move(appName)) {}
    /// Shows whatever is due now; the frame loop calls it about once a second.
    void deliverDue();
    ModuleSlot slot() const override { return ModuleSlot::Services; }
    void endFrame() override;

private:
    std::string appName_;
    double sinceCheck_ = 1e9;  // check at the first frame
    bool serverMissingLogged_ = false;
};

}  // namespace eng
