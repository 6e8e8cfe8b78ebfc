#pragma once
#include <string>

#include "ads/RewardCode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

/// The one way the game asks for ads and pays the rewards of rewarded videos. Created in the start
/// scene, it survives every scene load (a later copy destroys itself). It honours at most one
/// interstitial request per 15 s, pays a watched video by the reward code the asking page set, offers
/// the welcome bonus at every launch, counts launches and opens the game's store pages.
class AdManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AdManager)
public:
    static constexpr double kInterstitialRearm = 15.0;
    static constexpr double kMenuLoadDelay = 3.0;
    static constexpr int kWelcomeCoins = 1000, kWelcomeBackCoins = 1500, kWelcomeBackVideoCoins = 2500;
    /// The game's identifier in the app store, appended to `storeAddress` by RateUS.
    std::string PackageName;
    /// Reward code (a RewardCode) of the rewarded video asked for last; 0 once paid.
    int rewardadnum = 0;
    /// Sets `rewardadnum` to `code`.
    void SetReward(RewardCode code) { rewardadnum = int(code); }
    bool RewardIs(RewardCode code) const { return rewardadnum == int(code); }
    /// An interstitial request is honoured only while set.
    bool Showmainad = false;
    eng::Handle<eng::SceneObject> Ratepopup;
    eng::Handle<eng::SceneObject> Welcomepopup;
    eng::Handle<eng::SceneObject> Welcomebackpoup;
    eng::Handle<eng::SceneObject> loadingimage;
    /// The store's app-details address; RateUS opens it with `PackageName` appended.
    std::string storeAddress;
    /// The maker's page in the store, opened by Morregames.
    std::string developerAddress;
    /// The rate prompt comes up on every launch whose number is a multiple of this, until the player
    /// has chosen to rate (0: never).
    int askRatingEverySessions = 3;

    static inline eng::InstanceRef<AdManager> _instance;
    /// The live AdManager: `_instance`, or when that is unset or gone, the first one in the scene.
    static AdManager* Instance();

    void onCreate() override;

    /// At most one interstitial per 15 s, whether or not one was ready.
    void ShowInterstitial();
    void ShowRewarded();
    void ShowBanner();
    void HideBanner();
    /// The advertising service's reward notification: pays by `rewardadnum`.
    void OnRewardedEarned();
    /// Shows the welcome popup (first launch) or the welcome-back popup.
    void callbonus();
    void welcomeclaim();
    void welcomebackclaim();
    void welcomebackvideo();
    /// The loading image, and the menu scene 3 s later.
    void CallMenu();
    void RateUS();
    void Morregames();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<AdManager>& t);

private:
    eng::Routine RequestInterstitial();
    eng::Routine Callmenuafterloading();
    /// The page that asked for the video is gone: nothing is paid and the code is cleared.
    void dropReward(const char* page);
    /// Pays through the reward operation `op` of the page of type `page` (reached by its type name:
    /// the pages sit above this module); drops the reward when that page is gone.
    void payPage(const char* page, const char* op, const char* what);
    bool menuLoading_ = false;
};
