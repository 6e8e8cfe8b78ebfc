#pragma once
// One house ad on screen (interstitial, rewarded video, banner or app-open card): its timers in real
// time, moved on by the service while the world stands still under the card, and its close button.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

enum class HouseAdKind { Interstitial, Rewarded, Banner, AppOpen };
ENGINE_ENUM_NAMES(HouseAdKind, "Interstitial", "Rewarded", "Banner", "AppOpen")

class HouseAdCard : public Behaviour {
    ENGINE_BEHAVIOUR(HouseAdCard)
public:
    static constexpr double kCloseDelay = 2.0;  ///< interstitial: the close button appears after this
    static constexpr double kVideoLength = 5.0;  ///< rewarded: watched to the end after this

    HouseAdKind kind = HouseAdKind::Interstitial;
    std::string headline;
    /// Real seconds on screen.
    double shownFor = 0;
    /// Rewarded: the video ran to its end and the reward was reported.
    bool earned = false;
    Handle<SceneObject> closeButton;
    Handle<Text> countdown;
    Handle<Image> progress;

    /// `seconds` more on screen: the close button, the video's progress and its reward.
    void advance(double seconds);
    /// The close button: the card goes; a rewarded video closed before its end pays nothing.
    void Close();

    void inspect(Inspector& in) override;
    static void describe(TypeBuilder<HouseAdCard>& t) { t.op("Close", &HouseAdCard::Close); }

private:
    void refresh();
};

}  // namespace eng
