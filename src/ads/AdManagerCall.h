#pragma once
// The calls of the advertising service from the menu and the race. The service is one object for the whole run that the
// start scene creates; it is reached by its type name, so a menu opened without it (a development
// start, tests) goes on without ads: every placement then does nothing.
#include <string>

#include "ads/RewardCode.h"

namespace eng {
class Behaviour;
}

class AdManagerCall {
public:
    /// The service of this run, or nullptr.
    static eng::Behaviour* Service();
    /// Calls the service's operation `op`; false without a service.
    static bool Call(const std::string& op);
    /// Sets the service's reward code `rewardadnum`; false without a service.
    static bool SetRewardCode(RewardCode code);
    /// Sets the reward code, then asks for the rewarded video; false (and a log line naming `what`)
    /// without a service.
    static bool ShowRewarded(RewardCode code, const char* what);
};
