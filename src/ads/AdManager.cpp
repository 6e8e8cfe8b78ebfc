/*
 * Runs the game's ad moments from one object that lives across scene loads, and pays what they
 * earn. A finished video reaches OnRewardedEarned through the service's listener, and rewardadnum,
 * set through SetReward, decides whether the popup here or another page's method pays. The welcome
 * claims credit coins and end in CallMenu, which loads the menu after a delay and may then raise
 * the rating prompt. Without an ad service the ad calls do nothing, while the claims still pay.
 */
#include "ads/AdManager.h"

#include "engine/ads/AdService.h"
#include "engine/ads/StoreOpener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "progress/CoinWallet.h"
#include "progress/SessionCount.h"

namespace {
constexpr int kMenuBuildIndex = 1;
constexpr const char* kRateClick = "Rateclick";

eng::AdService* service() { return eng::AdService::current(); }
}  // namespace

void AdManager::describe(eng::TypeBuilder<AdManager>& t) {
    t.op("ShowInterstitial", &AdManager::ShowInterstitial);
    t.op("ShowRewarded", &AdManager::ShowRewarded);
    t.op("ShowBanner", &AdManager::ShowBanner);
    t.op("HideBanner", &AdManager::HideBanner);
    t.op("OnRewardedEarned", &AdManager::OnRewardedEarned);
    t.op("callbonus", &AdManager::callbonus);
    t.op("welcomeclaim", &AdManager::welcomeclaim);
    t.op("welcomebackclaim", &AdManager::welcomebackclaim);
    t.op("welcomebackvideo", &AdManager::welcomebackvideo);
    t.op("CallMenu", &AdManager::CallMenu);
    t.op("RateUS", &AdManager::RateUS);
    t.op("Morregames", &AdManager::Morregames);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

// Searches the world only while no live instance is known, and keeps what it finds. Returns null
// when there is no engine or no object carries an AdManager, so callers must test the result.
AdManager* AdManager::Instance() {
    if (_instance.exists()) return _instance.get();
    if (!eng::Engine::exists()) return nullptr;
    AdManager* found = eng::engine().world().findOfType<AdManager>();
    if (found) _instance = found;
    return found;
}

void AdManager::onCreate() {
    if (_instance.exists()) {
        // One for the whole run: the start scene's copy from a later load steps aside.
        eng::engine().world().destroy(owner());
        // Leaving here keeps a duplicate from counting another launch or resetting the
        // interstitial gate.
        return;
    }
    _instance = this;
    // The routines started here wait across scene loads: Callmenuafterloading still has the prompt
    // to raise after its own loadScene.
    object().survivesLoad = true;
    if (object().parent())
        eng::log().error("AdManager sits below '{}': only a root object survives scene loads",
                         object().parent()->path());
    // Written only when missing, so the 1 stored by RateUS survives later launches.
    if (!eng::Prefs::hasKey(kRateClick)) eng::Prefs::setInt(kRateClick, 0);
    SessionCount::CountLaunch();
    Showmainad = true;
    if (auto* ads = service())
        ads->setRewardListener([] {
            // Looked up at call time instead of capturing this, so a reward that arrives with no
            // manager left is ignored.
            if (auto* m = AdManager::Instance()) m->OnRewardedEarned();
        });
}

void AdManager::ShowInterstitial() {
    if (!Showmainad) return;
    if (auto* ads = service()) ads->showInterstitial();
    startRoutine(RequestInterstitial());
    // The gate closes whether or not a service was there to show anything; RequestInterstitial
    // reopens it after kInterstitialRearm, and calls until then return at once.
    Showmainad = false;
}

eng::Routine AdManager::RequestInterstitial() {
    co_await eng::wait(kInterstitialRearm);
    Showmainad = true;
    if (auto* ads = service()) ads->loadInterstitial();
}

void AdManager::ShowRewarded() {
    auto* ads = service();
    if (!ads) return;
    ads->showRewarded();
    ads->loadRewarded();
}

void AdManager::ShowBanner() {
    if (auto* ads = service()) ads->requestBanner();
}

void AdManager::HideBanner() {
    if (auto* ads = service()) ads->removeBanner();
}

void AdManager::dropReward(const char* page) {
    // Logged before the reset, because the message reads the code. Clearing it keeps a later video
    // from paying for this one.
    eng::log().warn("ads: reward code {} earned after {} was gone: nothing paid, code cleared", rewardadnum, page);
    rewardadnum = 0;
}

// A missing page and a call that returns false both count as undelivered. On success rewardadnum
// is left untouched here.
void AdManager::payPage(const char* page, const char* op, const char* what) {
    eng::Behaviour* payee = eng::engine().world().findByTypeName(page, true);
    if (!payee || !payee->call(op)) dropReward(what);
}

void AdManager::OnRewardedEarned() {
    if (RewardIs(RewardCode::welcomeBack)) {
        if (auto* popup = Welcomebackpoup.get()) {
            popup->setActive(false);
            // Cleared before the credit, so a second reward signal does not pay the popup's coins
            // again.
            rewardadnum = 0;
            CoinWallet::Credit(kWelcomeBackVideoCoins);
            CallMenu();
        } else {
            dropReward("the welcome-back popup");
        }
    }
    if (RewardIs(RewardCode::storeCoins)) payPage("UIInputHandler", "addvideocoins", "the store's button handler");
    if (RewardIs(RewardCode::resultCoins)) payPage("LevelCompletePage", "addvideocoins", "the race result page");
    if (RewardIs(RewardCode::doubleCoins)) payPage("LevelCompletePage", "twoxcoins", "the race result page");
    if (RewardIs(RewardCode::vehicle)) payPage("UpgradePage", "videobikereward", "the garage");
}

void AdManager::callbonus() {
    // Count 1 opens the welcome popup, 2 and above the welcome-back one, and 0 neither.
    const int32_t sessions = SessionCount::Read();
    if (sessions == 1)
        if (auto* p = Welcomepopup.get()) p->setActive(true);
    if (sessions > 1)
        if (auto* p = Welcomebackpoup.get()) p->setActive(true);
}

void AdManager::welcomeclaim() {
    if (auto* p = Welcomepopup.get()) p->setActive(false);
    CoinWallet::Credit(kWelcomeCoins);
    CallMenu();
}

void AdManager::welcomebackclaim() {
    if (auto* p = Welcomebackpoup.get()) p->setActive(false);
    CoinWallet::Credit(kWelcomeBackCoins);
    ShowInterstitial();
    CallMenu();
}

void AdManager::welcomebackvideo() {
    // The popup stays up until the video pays, so the plain claim remains when it does not.
    ShowRewarded();
    SetReward(RewardCode::welcomeBack);
}

void AdManager::CallMenu() {
    if (auto* l = loadingimage.get()) l->setActive(true);
    if (menuLoading_) return;  // one load is under way already
    menuLoading_ = true;
    startRoutine(Callmenuafterloading());
}

eng::Routine AdManager::Callmenuafterloading() {
    co_await eng::wait(kMenuLoadDelay);
    eng::engine().loadScene(kMenuBuildIndex);
    // Reset once the load has been requested, so a later CallMenu can start another.
    menuLoading_ = false;
    // The rate prompt, on the launches that ask for it, over the menu once it is up.
    const int32_t sessions = SessionCount::Read();
    // With askRatingEverySessions at 3, launches 3, 6 and 9 ask. Zero or less turns the prompt
    // off, and must be tested first because a remainder by zero is undefined. A stored 1 ends the
    // asking for good.
    if (askRatingEverySessions <= 0 || sessions % askRatingEverySessions != 0 || eng::Prefs::getInt(kRateClick) == 1)
        co_return;
    co_await eng::wait(1.0);
    if (auto* prompt = Ratepopup.get()) prompt->setActive(true);
}

void AdManager::RateUS() {
    eng::StoreOpener::open(storeAddress + PackageName);
    eng::Prefs::setInt(kRateClick, 1);
}

void AdManager::Morregames() { eng::StoreOpener::open(developerAddress); }

void AdManager::inspect(eng::Inspector& in) {
    in("PackageName", PackageName);
    in("rewardadnum", rewardadnum);
    in("Showmainad", Showmainad);
    in("Ratepopup", Ratepopup);
    in("Welcomepopup", Welcomepopup);
    in("Welcomebackpoup", Welcomebackpoup);
    in("loadingimage", loadingimage);
    in("storeAddress", storeAddress);
    in("developerAddress", developerAddress);
    in("askRatingEverySessions", askRatingEverySessions);
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<AdManager>(), true);
}  // namespace
