#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Awards.h"

/// The awards page: a card per award (Awards::List() order) with its icon, name, how to earn it and
/// its progress ("7 / 10" and a bar). Earned cards are lit, the others dim. Opening the page first
/// stores any award reached outside a race (a bike bought, coins from a video), so the page is never
/// behind the facts.
class AwardsPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AwardsPage)
public:
    struct Card {
        eng::Handle<eng::Image> back;
        eng::Handle<eng::Image> icon;
        eng::Handle<eng::Text> name;
        eng::Handle<eng::Text> hint;
        eng::Handle<eng::Text> progress;
        eng::Handle<eng::SceneObject> barFill;  ///< its width is the share done of `barWidth`
    };
    /// One card per award, built by the set-up.
    std::vector<Card> cards;
    float barWidth = 0;
    /// The levels and bikes of the game, from the shipped data.
    Awards::Sizes sizes;

    void onActivate() override;
    /// Stores the awards reached and shows every card as it stands.
    void Refresh();
    /// How many awards are earned (lit).
    int earnedCount() const { return earned_; }

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<AwardsPage>& t) { t.op("Refresh", &AwardsPage::Refresh); }

private:
    int earned_ = 0;
};
