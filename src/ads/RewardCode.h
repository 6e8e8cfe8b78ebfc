#pragma once

/// What a rewarded video pays: the value of `rewardadnum` of AdManager, set by the page that asks for
/// the video before it asks, and back to `none` once paid.
enum class RewardCode : int {
    none = 0,
    storeCoins = 1,  // the store's free coins
    resultCoins = 2,  // the race result page's free coins
    doubleCoins = 3,  // the race result page's double reward
    vehicle = 4,  // the garage's video bike
    welcomeBack = 10  // the welcome-back popup's bigger bonus
};
