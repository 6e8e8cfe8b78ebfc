#pragma once
// The advertising service the game asks for ads: interstitials, rewarded videos and a banner, with a
// reward notification that always arrives on the main thread. Back ends: HouseAds (the game's own
// cards, drawn over any scene) and NoAds (nothing ever loads). Main thread only.
#include <functional>
#include <string>

namespace eng {

/// How often each kind of ad has been shown in this run, for scripts, tests and the log.
struct AdShowCounts {
    int interstitials = 0;
    int rewarded = 0;
    int rewardsEarned = 0;
    int banners = 0;
    int appOpen = 0;
};

class AdService {
public:
    virtual ~AdService() = default;

    /// The service the application installed; nullptr when there is none.
    static AdService* current();
    /// Attaches `service` (nullptr detaches); the caller keeps it alive while attached.
    static void use(AdService* service);

    /// Shows the loaded interstitial if one is loaded, else nothing happens.
    virtual void showInterstitial() = 0;
    /// Starts loading the next interstitial.
    virtual void loadInterstitial() = 0;
    /// Shows the loaded rewarded video if one is loaded, else nothing happens and no reward follows.
    virtual void showRewarded() = 0;
    /// Starts loading the next rewarded video; a video being shown still reports its reward.
    virtual void loadRewarded() = 0;
    /// Replaces any banner with a new one at the bottom of the screen, shown once it has loaded.
    virtual void requestBanner() = 0;
    /// No banner remains.
    virtual void removeBanner() = 0;
    /// The window lost or regained the input focus (the app goes to the background and back).
    virtual void focusChanged(bool /*focused*/) {}

    /// Whether this service ever shows rewarded videos (a page offers none when it does not).
    virtual bool offersRewarded() const { return true; }
    virtual bool interstitialLoaded() const = 0;
    virtual bool rewardedLoaded() const = 0;
    virtual bool bannerShown() const = 0;
    /// Whether a full-screen ad (interstitial, video, app-open card) covers the game now.
    virtual bool fullScreenShown() const { return false; }
    /// The back end's name as `--ads` takes it.
    virtual const char* name() const = 0;

    const AdShowCounts& counts() const { return counts_; }
    /// Called once per earned reward, on the main thread at the end of the frame it was earned in.
    void setRewardListener(std::function<void()> fn) { rewardListener_ = std::move(fn); }

protected:
    void notifyRewardEarned();
    AdShowCounts counts_;

private:
    std::function<void()> rewardListener_;
};

}  // namespace eng
