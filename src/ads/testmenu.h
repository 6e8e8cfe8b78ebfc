#pragma once
#include "engine/core/Behaviour.h"

/// A page for checking the ad placements by hand: a banner when it opens, and buttons for an
/// interstitial and a rewarded video.
class testmenu : public eng::Behaviour {
    ENGINE_BEHAVIOUR(testmenu)
public:
    void onFirstFrame() override;
    void Showmainad();
    void showrewardad();
    static void describe(eng::TypeBuilder<testmenu>& t) {
        t.op("Showmainad", &testmenu::Showmainad);
        t.op("showrewardad", &testmenu::showrewardad);
    }
};
