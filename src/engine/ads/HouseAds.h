#pragma once
// The game's own "house ads": cards drawn over whatever scene is shown, on a canvas above every other
// interface, kept on a root object ("HouseAds") that survives scene loads. An interstitial shows one of
// the game's pictures with a close button after 2 s; a rewarded video counts 5 s down with a progress
// bar and reports its reward only when it ran to the end; a banner strip sits at the bottom of the
// screen for the scene that asked for it; an app-open card greets the player who comes back after
// 30 s or more in the background (a loaded one is used for at most 4 hours).
// A full-screen card is what another activity is on a phone: while it shows, the world stands still
// (Engine::suspendWorld: no frame, step, timed call, routine or tween runs, game and unscaled time stay
// put, sound pauses) and the card alone gets the input. Escape or pad B closes it once its close
// button shows, as the button does. A card asked for appears at the end of a frame in which nothing
// is held, so the press under way completes first. The service's frequency cap (HouseAdCap, with its
// settings file) declines interstitials it may not show, and the game can name moments it must not
// interrupt (setBusyCheck); a declined request shows nothing, as an unloaded ad does. Every show is
// counted and logged.
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/ads/HouseAdCap.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/ads/HouseAdContent.h"
#include "engine/core/Handle.h"
#include "engine/core/Module.h"

namespace eng {

class SceneObject;

class HouseAds : public AdService, public Module {
public:
    static constexpr const char* kRootName = "HouseAds";
    static constexpr double kAppOpenAfterBackground = 30.0;  ///< seconds away before the card shows
    static constexpr double kAppOpenLifetime = 4 * 3600.0;  ///< a loaded app-open ad expires after
    /// The banner strip at the bottom centre of the screen, in the ad canvas's units (1280 x 720 design).
    static constexpr glm::vec2 kBannerSize{640, 72};

    HouseAds();
    ~HouseAds() override;

    /// The house ads attached as the current ad service, or nullptr.
    static HouseAds* current();
    /// The game's pictures and look; asked for once, at the first card.
    static void setContentProvider(std::function<HouseAdContent()> provider);
    /// What the game is busy with that no interstitial may interrupt (a lobby connecting, a
    /// countdown), or "" when nothing; asked at every interstitial request.
    static void setBusyCheck(std::function<std::string()> check);

    /// Reads the settings file and the cap's state from the data folder.
    void open(const std::filesystem::path& dataDir);
    HouseAdCap& cap() { return cap_; }

    // AdService
    void showInterstitial() override;
    void loadInterstitial() override;
    void showRewarded() override;
    void loadRewarded() override;
    void requestBanner() override;
    void removeBanner() override;
    void focusChanged(bool focused) override;
    bool interstitialLoaded() const override { return interstitialLoaded_; }
    /// Loaded, and today's videos not used up.
    bool rewardedLoaded() const override { return rewardedLoaded_ && cap_.rewardedLeftToday() > 0; }
    bool bannerShown() const override { return bool(banner_); }
    bool fullScreenShown() const override { return bool(card_); }
    const char* name() const override { return "house"; }

    /// The full-screen card on screen, or nullptr.
    HouseAdCard* shownCard() const { return card_.get(); }
    /// A full-screen card asked for that waits for a moment in which nothing is held.
    bool cardDue() const { return due_.has_value(); }

    // For the cards.
    void rewardWatched();
    void closeCard(HouseAdCard& card);

    // Module
    ModuleSlot slot() const override { return ModuleSlot::Ads; }
    void suspendedFrame(double realSeconds) override;
    void endFrame() override;
    void sceneUnloading() override;

private:
    SceneObject& root();
    const HouseAdContent& content();
    const HouseAdCreative& nextCreative();
    HouseAdCard* buildCard(HouseAdKind kind);
    /// Why no interstitial may show now, or nothing.
    std::optional<std::string> interstitialDeclined() const;
    /// Asks for a full-screen card (shown by present() once nothing is held); false when one is up or due.
    bool request(HouseAdKind kind);
    void present(HouseAdKind kind);

    Handle<SceneObject> root_;
    Handle<HouseAdCard> card_;
    Handle<HouseAdCard> banner_;
    bool contentReady_ = false;
    HouseAdContent content_;
    size_t nextCreative_ = 0;
    bool interstitialLoaded_ = true;  // the service loads one of each at its start
    bool rewardedLoaded_ = true;
    int64_t appOpenLoadedAt_;
    int64_t backgroundSince_ = -1;
    int pendingRewards_ = 0;
    std::optional<HouseAdKind> due_;
    HouseAdCap cap_;
};

}  // namespace eng
