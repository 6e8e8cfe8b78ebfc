#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// A small page that marks the race as failed for the menu and shows the coin balance. Nothing in the
/// race opens it; the scene set-up may.
class LevelFailPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelFailPage)
public:
    static inline eng::InstanceRef<LevelFailPage> _instance;
    eng::Handle<eng::Text> totalCoinsText;
    /// Set when the page opens; the menu reads and clears it.
    static inline bool isLevelFail = false;

    /// Marks the race failed and takes the loading overlay away when there is one.
    void onActivate() override;
    void onFirstFrame() override;
    /// `totalCoinsText` = the stored balance.
    void UpdateCoinText();

    void inspect(eng::Inspector& in) override { in("totalCoinsText", totalCoinsText); }
    static void describe(eng::TypeBuilder<LevelFailPage>& t);
};
