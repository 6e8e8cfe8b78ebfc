#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/ConfettiBurst.h"

class LevelCompletePage;

/// The result page's show for a race that counts, on the page's object beside LevelCompletePage: the
/// stars pop in where a losing race shows its message, confetti bursts, the player's row glows gold
/// and pulses, and both coin texts roll up to what the page stored, ticking as they go. No words:
/// motion, colour and sound. A race that does not count shows the page as it is.
class WinCelebration : public eng::Behaviour {
    ENGINE_BEHAVIOUR(WinCelebration)
public:
    /// The stars' holder (shown only for a race that counts); each child pops in after the one before.
    eng::Handle<eng::SceneObject> stars;
    eng::Handle<ConfettiBurst> confetti;
    /// Seconds the coin texts take to roll up.
    float rollTime = 1.2f;
    /// Seconds between two coin ticks while they roll.
    float tickEvery = 0.08f;

    void onActivate() override;
    void onDeactivate() override;
    /// Starts the show when the page's decision was that the race counts (a timed call of 0 s after
    /// the opening, so the decision is made whatever order the page's behaviours open in).
    void Celebrate();
    void onLateFrame() override;

    /// Whether the show is running (the race counted and the page is open).
    bool celebrating() const { return celebrating_; }
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<WinCelebration>& t) { t.op("Celebrate", &WinCelebration::Celebrate); }

private:
    struct Roll {
        eng::Handle<eng::Text> text;
        int from = 0, to = 0;
        std::string written;  // what the roll wrote last: anyone else writing the text ends the roll
        bool running = false;
    };
    void startRoll(Roll& r, eng::Text* text, int from, int to);
    bool stepRoll(Roll& r, float k);
    void lightPlayerRow();

    LevelCompletePage* page() const;
    bool celebrating_ = false;
    float elapsed_ = 0, sinceTick_ = 0;
    Roll reward_, total_;
    eng::Handle<eng::SceneObject> litRow_;
    std::vector<eng::TweenId> tweens_;
};
