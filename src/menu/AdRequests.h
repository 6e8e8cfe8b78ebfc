#pragma once
// The menu pages' requests to the advertising service. The service is one object for the whole run
// that the start scene creates; it is reached by its type name, so a menu opened without it (a
// development start, tests) goes on without ads: a video request then does nothing.
class AdRequests {
public:
    /// Sets the reward code and asks for a rewarded video; false (one log line) without a service.
    static bool ShowRewarded(int rewardCode);
    /// Asks for an interstitial (the service decides whether one is shown); false without a service.
    static bool ShowInterstitial();
    /// Sets the reward code back to 0.
    static void ClearReward();
};
