#pragma once
// The menu's calls of the advertising service. The service is one object for the whole run that the
// start scene creates; it is reached by its type name, so a menu opened without it (a development
// start, tests) goes on without ads: every placement then does nothing.
#include <string>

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
    static bool SetRewardCode(int code);
};
