#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

/// The level page opens a lock the player has just won: the first time the page shows a mode's levels
/// after a race of that mode unlocked one, that level's lock is still on when the page opens; once the
/// list has scrolled to it, it shakes, swells and fades away with the unlock chime, and the level's
/// badge pops in. On the level page's object, beside LevelSelectionPage.
class UnlockReveal : public eng::Behaviour {
    ENGINE_BEHAVIOUR(UnlockReveal)
public:
    /// Per race mode (two, four, six racers), the level a race unlocked and no level page has shown
    /// yet (0: none). The result page sets it; the level page's first showing of the mode takes it.
    static inline int justUnlockedTwo = 0, justUnlockedFour = 0, justUnlockedSix = 0;
    /// Records that a race of `mode` (0 two, 1 four, 2 six racers) unlocked `level`.
    static void Unlocked(int mode, int level);
    /// Seconds of the shake and of the swell.
    float shakeTime = 0.5f, swellTime = 0.35f;

    void onActivate() override;
    void onDeactivate() override;
    /// Takes the mode's new level and starts its lock's show (a timed call of 0 s after the opening, once
    /// the page has set its locks and started its scroll).
    void Reveal();
    void onFrame() override;

    /// Levels (from 1) whose locks are being opened now.
    std::vector<int> opening() const;
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<UnlockReveal>& t);

private:
    struct Lock {
        int level = 0;
        eng::Handle<eng::SceneObject> lock, badge;
    };
    void finish(Lock& l, bool showBadge);
    /// The mode's entry of the three above; `mode` must be 0 to 2.
    static int& justUnlocked(int mode);
    std::vector<Lock> locks_;
    float wait_ = 0, age_ = 0;
    bool badges_ = false;
};
